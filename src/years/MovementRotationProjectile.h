#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// On the root of a thrown-object template: homes on its target while its model spins, and removes itself on
// arrival, when the target is gone, or after its lifetime. Visual only.
class MovementRotationProjectile : public host::ComponentOf<MovementRotationProjectile> {
public:
    static constexpr float arrivalDistance = 0.5f;  // closer than this to the target counts as arrived

    float speed = 10.0f;                      // world units per second. Level content
    Vec3 rotationSpeed{10.0f, 10.0f, 10.0f};  // spin of the model, degrees per second about its own axes. Level content
    static constexpr float destroyTimer = 3.0f;  // lifetime in seconds
    host::Ref<host::GameObject> child;           // the spinning model: the first child

    // What the projectile flies to; set by the throw right after the copy is made.
    host::Ref<host::GameObject> Target() const { return target; }
    void SetTarget(host::Ref<host::GameObject> value) { target = value; }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    host::Ref<host::GameObject> target;

    void FollowTarget();
};
