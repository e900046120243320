/*
 * Collects three times per frame in parallel lists and reduces each list to its median.
 */
#include "app/FrameTimings.h"

#include <algorithm>

void FrameTimings::record(double updateMilliseconds, double drawMilliseconds, double presentMilliseconds) {
    update_.push_back(updateMilliseconds);
    draw_.push_back(drawMilliseconds);
    present_.push_back(presentMilliseconds);
}

// Sorts its own copy, so the recorded order stays. For 1, 2, 3, 10 it gives 2.5.
double FrameTimings::median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
