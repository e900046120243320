#pragma once
#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// On a child of the player's crowd object: follows its parent across the ground without swinging round when the
// parent turns; an effect also keeps a fixed world orientation.
class FollowerToPlayer : public host::ComponentOf<FollowerToPlayer> {
public:
    host::Ref<host::GameObject> player;        // the parent, taken when created
    Vec3 posOffset;                            // local position x the parent's scale (x), taken when created
    Quat originalRotation = Quat::identity();  // world rotation an effect is held at
    bool isVFX = false;                        // holds the world rotation too. Level content

    void OnCreated() override;
    void OnUpdate() override;
    // Again after all frame updates, once the parent has moved.
    void OnLateUpdate() override;

private:
    void Follow();
};
