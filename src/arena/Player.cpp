/*
 * Treats armor as a buffer for one hit: touching an "Armor" object sets the flag and Shot clears
 * it. Because it is a flag and not a count, a second pickup while armored adds no further
 * protection.
 */
#include "arena/Player.h"

#include "arena/CharacterBodies.h"
#include "arena/EndScreens.h"
#include "arena/KillSequence.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"

void Player::OnFirstFrame() { CharacterBodies::Set(gameObject(), true); }

void Player::OnTriggerEnter(host::Collider& other) {
    if (!other.gameObject().compareTag("Armor")) return;
    armor = true;
    scene().destroy(other.gameObject());
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaPickup);
    if (ps) ps->play();
    if (ps1) ps1->play();
}

void Player::Shot() {
    if (gameObject().isPendingDestroy()) return;  // already knocked out in this frame
    if (armor) {
        armor = false;
        return;
    }
    // The death model is copied from the player's own last child, so this comes before the player
    // is destroyed.
    KillSequence::ShowDeathModel(gameObject());
    EndScreens::Open(scene(), "Lose_UI");
    scene().destroy(gameObject());
}
