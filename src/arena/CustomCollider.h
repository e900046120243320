#pragma once
#include "host/core/Component.h"

// An extra trigger volume of the player's weapon, a direct child of the PlayerWeapon hit volume: reports the first
// rival it touches in each activation to that weapon.
class CustomCollider : public host::ComponentOf<CustomCollider> {
public:
    bool isAttacked = false;  // this volume has reported a rival in this activation

    void OnDisabled() override;
    void OnTriggerEnter(host::Collider& other) override;
};
