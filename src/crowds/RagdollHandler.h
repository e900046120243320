#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/physics/Rigidbody.h"

// On the ragdoll body template: dresses and arms a fallen member for its crowd's era, throws it by a random push
// and removes it a few seconds later.
class RagdollHandler : public host::ComponentOf<RagdollHandler> {
public:
    static constexpr float lifetime = 3.0f;  // seconds from activation to removal

    host::Ref<host::Rigidbody> rb;              // the body part that receives the push. Level content
    Vec3 forceMin;                              // lower bound of the push per axis. Level content
    Vec3 forceMax;                              // upper bound of the push per axis. Level content
    host::Ref<host::GameObject> animator;       // the child "Animator", found at activation
    host::Ref<host::GameObject> weaponsParent;  // the right-hand weapon holder under `animator`
    host::Ref<host::GameObject> outfits;        // the outfit shown for the era
    host::Ref<host::GameObject> weapons;        // the weapon shown for the era

    // Called by the crowd handlers with the crowd's era - 1 (clamped to 0 to 6 here).
    void ActivateRagdoll(int era);

private:
    void FindDress(int era);
    void Push();
};
