#include "app/ViewFrustum.h"

#include <cmath>

namespace {

// Row `r` of the matrix plus or minus row 3: a clip-space bound -w <= x, y, z <= w as a plane in world space.
Vec4 boundPlane(const Mat4& m, int row, float sign) {
    Vec4 plane{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1), m.at(3, 2) + sign * m.at(row, 2),
               m.at(3, 3) + sign * m.at(row, 3)};
    const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
    if (length > 0.0f) plane = {plane.x / length, plane.y / length, plane.z / length, plane.w / length};
    return plane;
}

}  // namespace

ViewFrustum::ViewFrustum(const Mat4& viewProjection)
    : planes_{boundPlane(viewProjection, 0, 1.0f), boundPlane(viewProjection, 0, -1.0f),
              boundPlane(viewProjection, 1, 1.0f), boundPlane(viewProjection, 1, -1.0f),
              boundPlane(viewProjection, 2, 1.0f), boundPlane(viewProjection, 2, -1.0f)} {}

bool ViewFrustum::touchesSphere(Vec3 centre, float radius) const {
    for (const Vec4& p : planes_)
        if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
    return true;
}
