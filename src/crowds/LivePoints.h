#pragma once
#include <algorithm>
#include <climits>

#include "common/YearMath.h"

// Live-point and member-count arithmetic shared by every crowd: summed in 64 bits, so that no value overflows on
// the way.

inline constexpr int livePointsPerMember = 100;
inline constexpr int livePointsFloor = -10000;

// Live points after a hit that takes `yearAmount` (truncated toward zero) away; no bound but the int range.
inline int livePointsAfterHit(int livePoints, float yearAmount) {
    const long long left = static_cast<long long>(livePoints) - truncateToInt(yearAmount);
    return static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
}

// Live points after `peopleCount` members join, 100 each, kept within [-10000, cap].
inline int livePointsAfterRecruits(int livePoints, int peopleCount, int cap) {
    const long long total =
        static_cast<long long>(livePoints) + static_cast<long long>(peopleCount) * livePointsPerMember;
    return static_cast<int>(std::clamp<long long>(total, livePointsFloor, cap));
}

// Member count after `peopleCount` members join, held to the int range (the crowd handlers cap what is shown).
inline int membersAfterRecruits(int members, int peopleCount) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(members) + peopleCount, INT_MAX));
}
