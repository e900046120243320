/*
 * Collecting a "SpeedUp" object raises the static speed in PlayerController, and each pickup
 * starts its own routine that takes the same amount back later.
 */
#include "arena/PowerUp.h"

#include <string>

#include "common/YearMath.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"
#include "hud/PopTextHandler.h"
#include "movement/PlayerController.h"

void PowerUp::OnTriggerEnter(host::Collider& other) {
    host::GameObject& pickup = other.gameObject();
    // A pickup touching with two colliders in one step is still one boost.
    if (!pickup.compareTag("SpeedUp") || pickup.isPendingDestroy()) return;
    PlayerController::speed += speedBoost;
    scene().destroy(pickup);
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaPickup);
    LogSpeed();
    startRoutine(EndBoostLater());
}

host::Routine PowerUp::EndBoostLater() {
    co_await host::WaitSeconds{boostSeconds};
    // Subtracts the boost instead of restoring a saved speed, so overlapping boosts expire
    // separately: with two of them the speed goes +2, +4, +2, +0 over the base.
    PlayerController::speed -= speedBoost;
    LogSpeed();
}

void PowerUp::LogSpeed() const { engine().devLog().write("SPEED " + formatYear(PlayerController::speed)); }
