#pragma once
#include <array>

#include "common/Mat4.h"
#include "common/Vec3.h"
#include "common/Vec4.h"

// The six planes of what a view-projection matrix sees, for leaving out what is off screen before drawing.
class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProjection);

    // True when any part of the ball might be seen (a ball just outside a corner can count as seen).
    bool touchesSphere(Vec3 centre, float radius) const;

private:
    std::array<Vec4, 6> planes_;  // (normal, offset), normals unit length and pointing inwards
};
