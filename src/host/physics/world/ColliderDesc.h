#pragma once
#include <cstdint>

#include "common/Quat.h"
#include "common/Vec3.h"

namespace host {

enum class ColliderShape { Box, Sphere, Capsule };

// Everything needed to add a collider to the physics world. Sizes are in the object's local units and follow the
// pose's scale: box half extents x |scale|, sphere radius x the largest |scale| component, capsule radius x
// max(|sx|, |sz|) and height x |sy|.
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere and capsule
    float height = 2.0f;                 // capsule: whole length along local y, both caps included
    Vec3 centre{};                       // offset of the shape from the object's origin, in local units

    bool isTrigger = false;  // reports overlaps, never blocks
    bool enabled = true;     // a disabled collider takes part in nothing
    int layer = 0;           // 0..31, see PhysicsLayers
    uint32_t body = 0;       // key of the body it belongs to; 0 = none. Colliders of one body never touch
    bool isStatic = false;   // never moves; kept in the static tree
    uint64_t userData = 0;   // the caller's key, carried by contact events and query results

    // Initial pose of the object the collider sits on.
    Vec3 position{};
    Quat rotation{};
    Vec3 scale = Vec3::one();
};

}  // namespace host
