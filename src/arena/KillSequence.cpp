/*
 * Replaces a knocked-out character with a copy of its death model, which has no parent and so
 * outlasts the character. Each Run lowers enemyCount, so callers ask IsGone first to count a rival
 * once.
 */
#include "arena/KillSequence.h"

#include "arena/GameControl.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"

void KillSequence::Run(host::GameObject& rival) {
    FeedbackSounds::PlayIn(rival.scene(), SoundMoment::ArenaKnockOut);
    ShowDeathModel(rival);
    rival.scene().destroy(rival);
    GameControl::enemyCount -= 1;
}

void KillSequence::ShowDeathModel(host::GameObject& character) {
    if (character.childCount() == 0) return;
    // The order of the children matters: whichever comes last is taken as the death model.
    const host::GameObject& deathModel = character.child(character.childCount() - 1);
    host::Scene& scene = character.scene();
    host::GameObject& shown = scene.instantiate(deathModel, character.transform().position(), Quat::identity());
    // The source child may be inactive, as when PlayerWeapon has just switched off all the rival's
    // children, so the copy is switched on explicitly.
    shown.setActive(true);
    shown.transform().setEulerAngles(deathModel.transform().eulerAngles());
    shown.transform().setLocalScale(character.transform().localScale());
    scene.destroy(shown, deathModelSeconds);
}

bool KillSequence::IsGone(const host::Collider& collider) {
    // The parents are checked too, because the collider may sit on a child of the object being
    // removed.
    for (const host::GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (o->isPendingDestroy()) return true;
    return false;
}
