/*
 * Checks the arithmetic behind years and health bars with fixed inputs and exact results. The
 * tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/YearMath.h"

namespace {

struct GainCase {
    float year;
    float flat;
    float percent;
    float expected;
};

// From 500 on, the share is rounded half to even: 10 percent of 1225 is 122.5 and gives 122, while
// the 123.5 from 1235 gives 124.
TEST(YearMathTest, GainIsFlatBelowTheThresholdAndARoundedShareFromIt) {
    const GainCase cases[] = {
        {100, 50, 10, 50},
        {499, 100, 20, 100},
        {500, 50, 10, 50},
        {500, 100, 20, 100},
        {1225, 50, 10, 122},
        {1234, 50, 10, 123},
        {1235, 50, 10, 124},
        {800, 50, 10, 80},
        // a flat gain that differs from the share tells the two rules apart at the threshold
        {499, 100, 10, 100},
        {500, 100, 10, 50},
    };
    for (const GainCase& c : cases)
        EXPECT_EQ(yearGain(c.year, 500, c.flat, c.percent), c.expected) << "year " << c.year;
}

TEST(YearMathTest, RoundingAndTruncation) {
    EXPECT_EQ(roundHalfEven(122.5f), 122.0f);
    EXPECT_EQ(roundHalfEven(123.5f), 124.0f);
    EXPECT_EQ(roundHalfEven(-2.5f), -2.0f);
    EXPECT_EQ(roundHalfEven(7.49f), 7.0f);
    EXPECT_EQ(truncateToInt(1499.9f), 1499);
    EXPECT_EQ(truncateToInt(-3.7f), -3);
    // Values beyond the int range stop at its ends and NaN gives 0, where a plain cast would be
    // undefined behaviour.
    EXPECT_EQ(truncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(truncateToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(truncateToInt(std::nanf("")), 0);
}

TEST(YearMathTest, YearsShowInTheGeneralTextForm) {
    EXPECT_EQ(formatYear(1500.0f), "1500");
    EXPECT_EQ(formatYear(100.0f), "100");
    EXPECT_EQ(formatYear(1499.9f), "1499.9");
    EXPECT_EQ(formatYear(250000.0f), "250000");
    EXPECT_EQ(formatYear(0.0f), "0");
}

TEST(YearMathTest, HealthBarValueStaysFiniteForAnEmptyCrowd) {
    // The divisor is 100 times the second argument, as in 400 / 500 = 0.8; when that is 0, the
    // result is 1 or 0 instead.
    EXPECT_FLOAT_EQ(healthBarValue(400, 5), 0.8f);
    EXPECT_FLOAT_EQ(healthBarValue(3800, 37), 3800.0f / 3700.0f);
    EXPECT_EQ(healthBarValue(50, 0), 1.0f);
    EXPECT_EQ(healthBarValue(0, 0), 0.0f);
    EXPECT_EQ(healthBarValue(-20, 0), 0.0f);
}

}  // namespace
