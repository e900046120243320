#pragma once
#include <cmath>
#include <cstddef>

#include "common/Vec3.h"
#include "host/base/Random.h"

// The layout both contacts benchmarks measure: static unit boxes scattered over a square, at the same density at
// every size, and trigger spheres of radius 0.5 circling their homes among them.
namespace contacts_bench {

constexpr int staticBoxesPerUnit = 5000;
constexpr int movingSpheresPerUnit = 500;
constexpr float squareMetresPerBox = 4.0f;
constexpr float circleRadius = 0.5f;  // each sphere circles its home at this radius...
constexpr float turnPerStep = 0.1f;   // ...turning this many radians per step

// Half the side of the square for `units` times the base counts.
inline float halfSide(int units) { return std::sqrt(squareMetresPerBox * staticBoxesPerUnit * units) / 2.0f; }

// A place at collider height somewhere in the square of half side `half`.
inline Vec3 scatter(host::Random& random, float half) {
    return {random.range(-half, half), 0.5f, random.range(-half, half)};
}

// Where sphere `index` is at `step`.
inline Vec3 circling(Vec3 home, std::size_t index, int step) {
    const float angle = turnPerStep * static_cast<float>(step) + static_cast<float>(index);
    return home + Vec3{std::cos(angle) * circleRadius, 0.0f, std::sin(angle) * circleRadius};
}

}  // namespace contacts_bench
