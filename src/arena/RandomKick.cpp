/*
 * Builds a random vector from three draws on the caller's generator; reordering them would change
 * the vectors a given generator state yields.
 */
#include "arena/RandomKick.h"

#include "host/base/Random.h"

Vec3 RandomKick::Between(host::Random& random, Vec3 min, Vec3 max) {
    const float x = random.range(min.x, max.x);
    const float y = random.range(min.y, max.y);
    const float z = random.range(min.z, max.z);
    return {x, y, z};
}

Vec3 RandomKick::Upward(host::Random& random) { return Between(random, upwardMin, upwardMax); }
