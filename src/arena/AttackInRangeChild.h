#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"

class AttackInRange;

// A second range trigger of an arena shooter, timed like AttackInRange, that gives way to it: while that range has
// a shot pending, this one drops its own.
class AttackInRangeChild : public host::ComponentOf<AttackInRangeChild> {
public:
    float counter = 0.0f;                          // seconds left until the pending shot
    float shootDelay = 1.0f;                       // seconds from a target's entry to the shot
    bool isShooting = false;                       // a shot is pending
    host::Ref<AttackInRange> attackInRangeParent;  // on this object or its nearest ancestor

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;
};
