#include "host/navigation/mesh/NavMeshGeometry.h"

#include <array>

namespace host {

namespace {

float component(Vec3 v, int axis) {
    const std::array<float, 3> values{v.x, v.y, v.z};
    return values[static_cast<std::size_t>(axis)];
}

Vec3 unitAxis(int axis) {
    const std::array<Vec3, 3> axes{Vec3::right(), Vec3::up(), Vec3::forward()};
    return axes[static_cast<std::size_t>(axis)];
}

}  // namespace

void NavMeshGeometry::addGround(const Box& box) { appendBox(box, groundIndices_); }

void NavMeshGeometry::addObstacle(const Box& box) { appendBox(box, obstacleIndices_); }

// Each face is a quad wound counter-clockwise seen from outside, so its normal points outwards
// (Recast takes an upward normal as a floor).
void NavMeshGeometry::appendBox(const Box& box, std::vector<int>& indices) {
    for (int axis = 0; axis < 3; ++axis) {
        // u and v span the face with u x v along the face normal.
        const Vec3 u = unitAxis((axis + 1) % 3) * component(box.halfExtents, (axis + 1) % 3);
        const Vec3 v = unitAxis((axis + 2) % 3) * component(box.halfExtents, (axis + 2) % 3);
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 faceCenter = unitAxis(axis) * (side * component(box.halfExtents, axis));
            const Vec3 sideV = v * side;  // swapping the winding for the face on the negative side
            const int first = static_cast<int>(vertices_.size());
            for (const Vec3 corner :
                 {faceCenter - u - sideV, faceCenter + u - sideV, faceCenter + u + sideV, faceCenter - u + sideV}) {
                vertices_.push_back(box.center + box.rotation * corner);
            }
            for (const int offset : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + offset);
            }
        }
    }
}

}  // namespace host
