/*
 * Checks that Random repeats itself for a given seed, keeps its draws within their limits and
 * spreads them evenly. Sequences are compared exactly, first between generators and then against
 * fixed numbers. Ranges and the unit ball are tested by many draws from fixed seeds, so a run that
 * passes keeps passing until the generator or one of its mappings changes.
 */
#include "host/base/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

using host::Random;

namespace {

constexpr int kDraws = 20000;

// A mix of every kind of draw, so that a change in any mapping shows up.
std::vector<float> mixedSequence(Random& random) {
    // Each round adds six floats, 300 in all. The whole numbers from -100 to 99 convert to float
    // without loss, so comparing the lists compares the draws exactly.
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(static_cast<float>(random.range(-100, 100)));
        values.push_back(random.range(-3.0f, 7.0f));
        values.push_back(random.value());
        const Vec3 point = random.insideUnitSphere();
        values.insert(values.end(), {point.x, point.y, point.z});
    }
    return values;
}

}  // namespace

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random first(1234);
    Random second(1234);
    const std::vector<float> sequence = mixedSequence(first);
    EXPECT_EQ(sequence, mixedSequence(second));

    // The generator has already made all the draws of one sequence, so seeding must bring back its
    // complete starting state.
    second.seed(1234);
    EXPECT_EQ(sequence, mixedSequence(second)) << "reseeding restarts the sequence";
    Random other(1235);
    EXPECT_NE(sequence, mixedSequence(other));
}

// Pinned outputs: matches are replayed from a seed, so the generator and its mappings must never change silently.
TEST(RandomTest, SequenceIsFixedAcrossBuilds) {
    Random random(42);
    std::vector<int> whole;
    for (int i = 0; i < 6; ++i) {
        whole.push_back(random.range(0, 1000));
    }
    EXPECT_EQ(whole, (std::vector<int>{114, 688, 135, 270, 233, 222}));
    // Exact comparison is meant: nine significant digits pin down one float. These draws follow
    // the six above, so they also shift if a whole number starts to use up more or less of the
    // generator's output.
    EXPECT_EQ(random.value(), 0.684602022f);
    EXPECT_EQ(random.range(-5.0f, 5.0f), 0.226038098f);
}

TEST(RandomTest, WholeNumbersStayInsideTheirRange) {
    struct Case {
        int min;
        int maxExclusive;
        int expectedLowest;  // also the lowest value seen, when the range is small enough to be covered
        int expectedHighest;
    };
    // The upper limit is left out: (0, 10) gives 0 to 9. An empty or reversed range gives its
    // first argument, as with (5, 3). The last range is wider than an int can count, so computing
    // its width as int would overflow.
    const std::vector<Case> cases = {
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {-10, -3, -10, -4},
        {7, 8, 7, 7},
        {5, 5, 5, 5},
        {5, 3, 5, 5},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range(" << c.min << ", " << c.maxExclusive << ")");
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int drawn = random.range(c.min, c.maxExclusive);
            ASSERT_GE(drawn, c.expectedLowest);
            ASSERT_LE(drawn, c.expectedHighest);
            seen.insert(drawn);
        }
        // Widened before subtracting, since the last case's difference does not fit in an int.
        const bool smallRange = static_cast<long long>(c.expectedHighest) - c.expectedLowest < 100;
        if (smallRange) {
            // The set is sorted, so its ends are the extremes seen. With the count equal to
            // highest - lowest + 1, no value in between was left out.
            EXPECT_EQ(*seen.begin(), c.expectedLowest);
            EXPECT_EQ(*seen.rbegin(), c.expectedHighest);
            const long long count = static_cast<long long>(c.expectedHighest) - c.expectedLowest + 1;
            EXPECT_EQ(static_cast<long long>(seen.size()), count);
        } else {
            // At least 19801 different values out of 20000; chance alone would hardly repeat one
            // among some four billion.
            EXPECT_GT(seen.size(), kDraws * 99u / 100) << "a wide range must not collapse to few values";
        }
    }
}

TEST(RandomTest, FloatsStayInsideTheirClosedRange) {
    struct Case {
        float min;
        float max;
        float lowest;
        float highest;
    };
    // Unlike whole numbers, reversed limits are swapped: (5, 2) draws from 2 to 5. The width from
    // -FLT_MAX to FLT_MAX overflows a float, which is why each draw is also checked to be finite.
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 0.0f, 1.0f}, {-2.5f, -1.0f, -2.5f, -1.0f},           {3.0f, 3.0f, 3.0f, 3.0f},
        {5.0f, 2.0f, 2.0f, 5.0f}, {-FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX}, {1e-30f, 1e30f, 1e-30f, 1e30f},
    };
    Random random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range(" << c.min << ", " << c.max << ")");
        // Start at the opposite ends, so that the first draw replaces both.
        float lowestSeen = c.highest;
        float highestSeen = c.lowest;
        for (int i = 0; i < kDraws; ++i) {
            const float drawn = random.range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(drawn));
            ASSERT_GE(drawn, c.lowest);
            ASSERT_LE(drawn, c.highest);
            lowestSeen = std::min(lowestSeen, drawn);
            highestSeen = std::max(highestSeen, drawn);
        }
        // For 0 to 1, some draw must fall at or below 0.01 and some at or above 0.99.
        const float width = c.highest - c.lowest;
        EXPECT_LE(lowestSeen, c.lowest + width * 0.01f);
        EXPECT_GE(highestSeen, c.highest - width * 0.01f);
    }
    for (int i = 0; i < kDraws; ++i) {
        const float drawn = random.value();
        ASSERT_GE(drawn, 0.0f);
        ASSERT_LE(drawn, 1.0f);
    }
}

TEST(RandomTest, SpherePointsFillTheBallEvenly) {
    Random random(3);
    Vec3 sum;
    int withinHalfRadius = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vec3 point = random.insideUnitSphere();
        ASSERT_LE(point.length(), 1.0f);
        sum += point;
        withinHalfRadius += point.length() <= 0.5f ? 1 : 0;
    }
    const Vec3 mean = sum / static_cast<float>(kDraws);
    // For an even spread the mean's typical length is about 0.005, so 0.03 leaves ample room.
    EXPECT_LT(mean.length(), 0.03f) << "points lean to one side";
    // Uniform in volume puts 1/8 of the points inside half the radius (a uniform radius would put half there).
    EXPECT_NEAR(static_cast<double>(withinHalfRadius) / kDraws, 0.125, 0.015);
}
