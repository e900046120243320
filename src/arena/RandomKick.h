#pragma once
#include "common/Vec3.h"

namespace host {
class Random;
}

// Random velocity changes that throw freshly created pieces into the air.
class RandomKick {
public:
    // Bounds of the kick given to dropped coins and exploding pieces: sideways up to 10, upward 20 to 60.
    static constexpr Vec3 upwardMin{-10.0f, 20.0f, -10.0f};
    static constexpr Vec3 upwardMax{10.0f, 60.0f, 10.0f};

    // Each axis drawn uniformly between the bounds of that axis, x first, then y, then z.
    static Vec3 Between(host::Random& random, Vec3 min, Vec3 max);
    // The coin kick: Between(upwardMin, upwardMax).
    static Vec3 Upward(host::Random& random);
};
