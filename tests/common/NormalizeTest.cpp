/*
 * Holds the normalized() of Quat and Vec3 to the exact bits of a plain division by the length,
 * which the two dividedByLength functions work out as the reference. One test proves which sums of
 * squares may skip the division, the other compares results on random values and on edges around
 * length one and zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "common/Quat.h"
#include "common/Vec3.h"

namespace {

// Normalising the long way: square root of the sum of squares, then a division of each part.
Quat dividedByLength(Quat q) {
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Too short to have a direction: a quaternion falls back to the identity, a vector below to
    // zero, each with its own limit.
    if (len < 1e-8f) return Quat::identity();
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Vec3 dividedByLength(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 1e-5f ? v / len : Vec3::zero();
}

template <class T>
bool sameBits(T a, T b) {
    // Compares bytes because == would take -0.0f and 0.0f as equal.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(NormalizeTest, OnlyTwoSumsOfSquaresHaveARootOfExactlyOne) {
    // Visits every float from 0.5 up to 2. The two hits are 1 and the next float above it, whose
    // root rounds back down to 1.
    for (float s = 0.5f; s < 2.0f; s = std::nextafter(s, 2.0f)) {
        ASSERT_EQ(hasUnitRoot(s), std::sqrt(s) == 1.0f) << s;
    }
}

// Rotations that are unit already come back as they are: the bits must be those of the division by the length.
TEST(NormalizeTest, NormalisingGivesTheBitsOfTheDivisionByTheLength) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> part(-1.0f, 1.0f);
    for (int i = 0; i < 200000; ++i) {
        const Quat any{part(random), part(random), part(random), part(random)};
        const Quat unit = dividedByLength(any);
        // Products of unit rotations drift from length one by rounding, which brings sums just
        // beside 1.
        const Quat product = unit * dividedByLength(Quat{part(random), part(random), part(random), part(random)});
        for (Quat q : {any, unit, product}) ASSERT_TRUE(sameBits(q.normalized(), dividedByLength(q)));
        const Vec3 v{part(random), part(random), part(random)};
        for (Vec3 u : {v, dividedByLength(v), dividedByLength(v) * 3.0f})
            ASSERT_TRUE(sameBits(u.normalized(), dividedByLength(u)));
    }
    const float belowOne = std::nextafter(1.0f, 0.0f);
    const float aboveOne = std::nextafter(1.0f, 2.0f);
    // The last entry is 1 + 2^-23; its square rounds to 1 + 2^-22, the first sum whose root is
    // above 1.
    const Quat edges[] = {{0, 0, 0, 1},
                          {-0.0f, 0, 0, -1},
                          {0, std::sqrt(aboveOne), 0, 0},
                          {0, 0, belowOne, 0},
                          {0, 0, 0, 0},
                          {1e-30f, 0, 0, 0},
                          {0.5f, 0.5f, 0.5f, 0.5f},
                          {0, 0, 0, std::sqrt(std::nextafter(aboveOne, 2.0f))}};
    for (Quat q : edges) EXPECT_TRUE(sameBits(q.normalized(), dividedByLength(q))) << q.x << " " << q.y << " " << q.w;
    for (Vec3 v : {Vec3{0, 1, 0}, Vec3{-0.0f, 0, -1}, Vec3{belowOne, 0, 0}, Vec3{0, 0, 0}, Vec3{1e-6f, 0, 0}})
        EXPECT_TRUE(sameBits(v.normalized(), dividedByLength(v))) << v.x << " " << v.y << " " << v.z;
}

}  // namespace
