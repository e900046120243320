#pragma once
#include "common/Vec3.h"

#include <array>
#include <cstdint>

namespace host {

// The game's seedable random generator. The same seed gives the same sequence on every run, build and standard
// library: the bits come from xoshiro128** (seeded through splitmix64) and every mapping to ranges is written here.
class Random {
public:
    explicit Random(uint32_t seed = 0);

    // Restarts the sequence of `seed`.
    void seed(uint32_t seed);
    // Whole number in [minInclusive, maxExclusive), free of modulo bias; minInclusive when maxExclusive <=
    // minInclusive.
    int range(int minInclusive, int maxExclusive);
    // Float in the closed range [min, max] (the ends are swapped when max < min); min when both are equal.
    float range(float min, float max);
    // Float in [0, 1]: one of 2^24 evenly spaced values, 0 and 1 included.
    float value();
    // Point uniformly distributed in the ball of radius 1.
    Vec3 insideUnitSphere();

private:
    uint32_t nextBits();
    // Uniform whole number in [0, bound), bound > 0.
    uint32_t below(uint32_t bound);

    std::array<uint32_t, 4> state_{};  // xoshiro128** state, never all zero
};

}  // namespace host
