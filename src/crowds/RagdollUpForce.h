#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/physics/Rigidbody.h"

// On a body with a rigid body: each time it is enabled, sets it spinning at random and throws it upward.
class RagdollUpForce : public host::ComponentOf<RagdollUpForce> {
public:
    float force = 300.0f;           // upward change of velocity
    float angularVel = 5.0f;        // bound of the random spin per axis
    host::Ref<host::Rigidbody> rb;  // on the same object, found when enabled

    void OnEnabled() override;
};
