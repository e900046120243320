/*
 * Turns interface arrows toward rival crowds through three arrays indexed by colour slot. Guides
 * and arrows are taken by child order on creation, crowds by colour at the first frame, so child n
 * has to belong to colour slot n. Each update then aims the guide of an occupied slot and carries
 * its yaw over to the arrow.
 */
#include "hud/EnemyLookAt.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "years/EnemyChangeEra.h"

void EnemyLookAt::OnCreated() {
    TakeFirstChildren(&gameObject(), invisibleArrows);
    const host::GameObject* canvas = scene().find("Canvas");
    TakeFirstChildren(canvas ? canvas->find("Ingame_UI/Arrow Parents") : nullptr, UIarrows);
}

void EnemyLookAt::TakeFirstChildren(const host::GameObject* parent, SlotObjects& into) {
    if (!parent) return;
    // Stops at the shorter of the two: missing children leave their slots as they were, surplus
    // children are ignored.
    for (std::size_t i = 0; i < into.size() && i < parent->childCount(); ++i) into[i] = parent->child(i);
}

void EnemyLookAt::OnFirstFrame() {
    for (EnemyChangeEra* era : scene().findObjectsOfType<EnemyChangeEra>()) {
        const int slot = colorSlotOf(era->color);
        if (slot < 0) {
            engine().devLog().write("ERROR COLOR");
            continue;
        }
        enemies[static_cast<std::size_t>(slot)] = era->gameObject();
    }
}

void EnemyLookAt::OnUpdate() {
    for (std::size_t slot = 0; slot < enemies.size(); ++slot) {
        if (enemies[slot])
            PointArrow(slot);
        else if (UIarrows[slot])
            UIarrows[slot]->setActive(false);
    }
}

// The arrow's z angle is the guide's yaw less 90 degrees, in [0, 360).
void EnemyLookAt::PointArrow(std::size_t slot) {
    if (!invisibleArrows[slot] || !UIarrows[slot]) return;
    host::Transform& guide = invisibleArrows[slot]->transform();
    guide.lookAt(enemies[slot]->transform().position());
    float angle = guide.rotation().eulerY() - 90.0f;
    // A yaw of 30 gives -60, which becomes 300; a yaw of 90 gives 0 and stays.
    if (angle < 0.0f) angle += 360.0f;
    host::Transform& arrow = UIarrows[slot]->transform();
    const Quat kept = arrow.localRotation();
    arrow.setLocalEulerAngles({kept.eulerX(), kept.eulerY(), angle});
}
