#pragma once
#include <algorithm>

#include "common/Vec3.h"

namespace host {

// Axis-aligned world box around a collider.
struct ColliderBox {
    Vec3 min;
    Vec3 max;

    // Whether the boxes overlap once this one is grown by `reach` on every side.
    bool meets(const ColliderBox& other, float reach) const {
        return min.x <= other.max.x + reach && other.min.x <= max.x + reach && min.y <= other.max.y + reach &&
               other.min.y <= max.y + reach && min.z <= other.max.z + reach && other.min.z <= max.z + reach;
    }
    // Whether `other` lies wholly inside this box.
    bool holds(const ColliderBox& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z && other.max.x <= max.x &&
               other.max.y <= max.y && other.max.z <= max.z;
    }
    ColliderBox grown(float by) const { return {min - Vec3{by, by, by}, max + Vec3{by, by, by}}; }
    ColliderBox moved(Vec3 by) const { return {min + by, max + by}; }
    // The box covering this one all along `motion`.
    ColliderBox sweptBy(Vec3 motion) const {
        return {
            {std::min(min.x, min.x + motion.x), std::min(min.y, min.y + motion.y), std::min(min.z, min.z + motion.z)},
            {std::max(max.x, max.x + motion.x), std::max(max.y, max.y + motion.y), std::max(max.z, max.z + motion.z)}};
    }
};

}  // namespace host
