#pragma once
#include "host/navigation/mesh/NavMeshGeometry.h"

#include <cmath>

// A small arena for the navigation tests: a 40 x 40 floor (top at y = 0) with one obstacle on it.
namespace navtest {

using Box = host::NavMeshGeometry::Box;

inline const Box floorBox{{0.0f, -0.5f, 0.0f}, Quat::identity(), {20.0f, 0.5f, 20.0f}};
// A tall wall across the middle that blocks the straight way from z = -10 to z = 10.
inline const Box wallBox{{0.0f, 1.5f, 0.0f}, Quat::identity(), {8.0f, 1.5f, 0.5f}};

inline host::NavMeshGeometry floorWith(const Box& obstacle) {
    host::NavMeshGeometry geometry;
    geometry.addGround(floorBox);
    geometry.addObstacle(obstacle);
    return geometry;
}

// Distance in the ground plane: heights on the mesh lie up to one cell height above the floor.
inline float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// True if `point` lies over the footprint of `box` (rotated about y only) grown by `margin` on each side.
inline bool overFootprint(Vec3 point, const Box& box, float margin) {
    const Vec3 local = box.rotation.inverse() * (point - box.center);
    return std::abs(local.x) < box.halfExtents.x + margin && std::abs(local.z) < box.halfExtents.z + margin;
}

}  // namespace navtest
