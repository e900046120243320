/*
 * Tests x and z against the walls' inner square, ignoring height.
 */
#include "content/LevelLayout.h"

#include <cmath>

bool LevelLayout::holds(Vec3 point, float margin) const {
    const float reach = innerHalfSize() - margin;
    return std::fabs(point.x) <= reach && std::fabs(point.z) <= reach;
}
