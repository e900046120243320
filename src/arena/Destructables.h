#pragma once
#include <cstdint>
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// A breakable prop of the gun arena (chest, crate): a "Destroyer" touching it breaks it once; it drops one random
// pickup, leaves its broken version in its place and pushes the loose pieces on the "Chest" layer away.
class Destructables : public host::ComponentOf<Destructables> {
public:
    uint32_t layerMask = 0;                        // layers the push affects; the "Chest" layer from the first frame
    host::Ref<host::GameObject> bomb;              // centre of the push (the prop itself when missing)
    float power = 10.0f;                           // strength of the push
    float radius = 5.0f;                           // reach of the push, world units
    float upForce = 1.0f;                          // upward lift of the push
    bool isChest = false;                          // chests are turned round at the start
    host::Ref<host::GameObject> destroyedVersion;  // template of the broken version
    std::vector<host::Ref<host::GameObject>> createdPowerUp;  // pickup templates, one of which is dropped
    bool isDestroyed = false;                                 // broken already

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerEnter(host::Collider& other) override;

    // Pushes every rigid body with a collider on `layerMask` within `radius` of the bomb away from it.
    void Detonate();
    // Drops a pickup, leaves the broken version, pushes the pieces and removes the prop.
    void DestroyThisObject();

private:
    void DropRandomPowerUp();
    void LeaveDestroyedVersion();
};
