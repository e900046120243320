#pragma once
#include "host/core/Component.h"

// A trigger volume around an arena shooter: a target (the player or a rival) entering it makes the shooter shoot
// once, shootDelay seconds later. A target leaving it starts the count-down again.
class AttackInRange : public host::ComponentOf<AttackInRange> {
public:
    float counter = 0.0f;      // seconds left until the pending shot
    float shootDelay = 0.75f;  // seconds from a target's entry to the shot
    bool isShooting = false;   // a shot is pending

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;
};
