#pragma once
#include "host/core/Component.h"

// A power-up pickup with a trigger volume: touched by the player's crowd it buzzes, plays the power-up sound,
// gives the boost of its type to the crowd's PlayerPowerUps and disappears. Types: 0 speed, 1 years, 2 damage,
// 3 fire rate; any other type gives nothing.
class PowerUpPickup : public host::ComponentOf<PowerUpPickup> {
public:
    static constexpr int speedType = 0;
    static constexpr int yearType = 1;
    static constexpr int damageType = 2;
    static constexpr int fireRateType = 3;

    int powerUpType = speedType;

    void OnTriggerEnter(host::Collider& other) override;

private:
    void Buzz();
    void GiveBoost(host::GameObject& player) const;

    bool taken_ = false;  // a pickup gives its boost once, even when several of the crowd's volumes touch it
};
