/*
 * Maps years to eras, and eras to head accessories, by arithmetic on the header's constants.
 */
#include "common/EraTable.h"

#include <algorithm>

int eraOfYear(float year) {
    // Year 700 reaches the bounds 350 and 700, giving era 1 + 2 = 3.
    const auto boundsReached =
        std::count_if(eraLowerBounds.begin(), eraLowerBounds.end(), [year](float bound) { return bound <= year; });
    return firstEra + static_cast<int>(boundsReached);
}

bool isEra(int era) { return era >= firstEra && era <= lastEra; }

int headAccessoryOfEra(int era) {
    constexpr int firstEraWithAccessory = 2;
    if (era < firstEraWithAccessory || era >= lastEra) return noHeadAccessory;
    return era - firstEraWithAccessory;
}
