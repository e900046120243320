/*
 * Handles a touch from start to end: the trigger callback filters it, gives the feedback, passes
 * the boost to the toucher and then destroys the pickup's object.
 */
#include "economy/PowerUpPickup.h"

#include "combat/EnemyDetect.h"
#include "economy/PlayerPowerUps.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "host/services/DeviceClient.h"
#include "host/services/HapticsClient.h"
#include "hud/SoundPlayer.h"

void PowerUpPickup::OnTriggerEnter(host::Collider& other) {
    host::GameObject& toucher = other.gameObject();
    if (taken_ || !toucher.compareTag("Player")) return;
    // Set before the other steps, because a further touch may arrive while the object still
    // exists, and this flag is what turns it away.
    taken_ = true;
    Buzz();
    if (auto* sounds = scene().findObjectOfType<SoundPlayer>()) sounds->PlayPowerUpSound();
    GiveBoost(toucher);
    scene().destroy(gameObject());
}

void PowerUpPickup::Buzz() {
    if (EnemyDetect::hapticsSupported)
        engine().haptics().play(host::HapticPreset::HeavyImpact);
    else
        engine().device().vibrate();
}

void PowerUpPickup::GiveBoost(host::GameObject& player) const {
    auto* powerUps = player.getComponent<PlayerPowerUps>();
    // A tagged toucher without PlayerPowerUps gets no boost, yet the pickup is still used up.
    if (!powerUps) return;
    switch (powerUpType) {
        case speedType: powerUps->SpeedUpCollision(); break;
        case yearType: powerUps->AddYearCollision(); break;
        case damageType: powerUps->DamageBoostCollision(); break;
        case fireRateType: powerUps->FireRateCollision(); break;
        default: break;
    }
}
