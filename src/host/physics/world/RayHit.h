#pragma once
#include <cstdint>

#include "common/Vec3.h"

namespace host {

// Where a ray or a swept shape first meets a collider.
struct RayHit {
    uint64_t userData = 0;  // key of the collider hit
    Vec3 point;             // world point on the collider's surface
    Vec3 normal;            // unit surface normal there, facing the incoming ray
    float distance = 0.0f;  // travelled from the start to the hit
};

}  // namespace host
