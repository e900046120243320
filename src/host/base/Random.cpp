#include "host/base/Random.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

constexpr uint32_t rotateLeft(uint32_t bits, int count) { return (bits << count) | (bits >> (32 - count)); }

// One splitmix64 step: spreads a small seed over well-mixed 64-bit words.
constexpr uint64_t splitMix64(uint64_t& counter) {
    counter += 0x9E3779B97F4A7C15ull;
    uint64_t mixed = counter;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

constexpr float kLargest24BitValue = 16777215.0f;  // 2^24 - 1, exact in a float

}  // namespace

Random::Random(uint32_t seedValue) { seed(seedValue); }

// Two consecutive splitmix64 outputs are never both zero, so the state is never all zero.
void Random::seed(uint32_t seedValue) {
    uint64_t counter = seedValue;
    const uint64_t first = splitMix64(counter);
    const uint64_t second = splitMix64(counter);
    state_ = {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(second),
              static_cast<uint32_t>(second >> 32)};
}

uint32_t Random::nextBits() {
    const uint32_t result = rotateLeft(state_[1] * 5u, 7) * 9u;
    const uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotateLeft(state_[3], 11);
    return result;
}

// Draws below 2^32 mod bound are rejected, so every remainder is equally likely.
uint32_t Random::below(uint32_t bound) {
    const uint32_t rejectedBelow = (0u - bound) % bound;
    uint32_t bits = nextBits();
    while (bits < rejectedBelow) {
        bits = nextBits();
    }
    return bits % bound;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

float Random::value() { return static_cast<float>(nextBits() >> 8) / kLargest24BitValue; }

// Worked in double so that even the widest float range cannot overflow; the product and the sum are separate
// statements so that no compiler fuses them into one multiply-add, which would change results between builds.
float Random::range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const double offset = span * static_cast<double>(value());
    const auto drawn = static_cast<float>(static_cast<double>(min) + offset);
    return std::clamp(drawn, min, max);
}

// Rejection sampling from the enclosing cube keeps the distribution uniform in volume. The braces fix the order of
// the three draws (parentheses would leave it to the compiler).
Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (point.sqrLength() <= 1.0f) {
            return point;
        }
    }
}

}  // namespace host
