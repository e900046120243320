/*
 * The numeric rules for years and live points, kept free of undefined casts and of the current
 * rounding mode.
 */
#include "YearMath.h"

#include <charconv>
#include <cmath>
#include <limits>

int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    const float truncated = std::trunc(value);
    // 2147483647 has no exact float form, so the test uses 2^31, the first float past the int
    // range.
    if (truncated >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (truncated < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

float roundHalfEven(float value) {
    // Written out rather than left to the floating-point rounding mode, which a library may change.
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction > 0.5f) return floor + 1.0f;
    if (fraction < 0.5f) return floor;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

float yearGain(float year, float threshold, float flatGain, float percent) {
    if (year < threshold) return flatGain;
    const float product = year * percent;
    // For year 2050 and percent 5, 10250 / 100 = 102.5 rounds to 102.
    return roundHalfEven(product / 100.0f);
}

std::string formatYear(float year) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string's end must come from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, year, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

float healthBarValue(int livePoints, int members) {
    if (members == 0) return livePoints > 0 ? 1.0f : 0.0f;
    // Two members with 50 points give 50 / 200 = 0.25. The result is not clamped to 1.
    return static_cast<float>(livePoints) / (static_cast<float>(members) * 100.0f);
}
