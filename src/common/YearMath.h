#pragma once
#include <string>

// Year values, live points and their conversions, shared by every crowd.

// Float to whole number, truncating toward zero; saturates at the int range and maps NaN to 0, so that no
// value is undefined.
int truncateToInt(float value);
// Rounds to the nearest whole number with halves going to the even one (122.5 -> 122, 123.5 -> 124).
float roundHalfEven(float value);
// Years a hit gains: `flatGain` below `threshold`, else (year x percent) / 100 in single precision,
// rounded half to even.
float yearGain(float year, float threshold, float flatGain, float percent);
// The default general text form of a year: up to 7 significant digits, a whole value without a point.
std::string formatYear(float year);
// A health bar's fill: live points over the points the shown members stand for (100 each). With no
// member shown the ratio is undefined: the bar reads full while points remain and empty otherwise.
float healthBarValue(int livePoints, int members);
