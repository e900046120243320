/*
 * Turns a match's result into its printed form; the result names serve both this line and the
 * table's rows.
 */
#include "sim/MatchReport.h"

#include <cstdio>

#include "common/YearMath.h"

std::string_view MatchReport::nameOf(Result result) {
    switch (result) {
        case Result::Win: return "win";
        case Result::Loss: return "loss";
        case Result::Timeout: return "timeout";
    }
    // Reached only by a value outside the enum; it also gives the function a return on every path.
    return "timeout";
}

std::string MatchReport::line() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(matchSeconds));
    return "match " + std::to_string(number) + ": level " + std::to_string(level) + ", layout " +
           std::to_string(layout) + " (" + layoutName + "), " + std::string(nameOf(result)) + ", " + seconds +
           " s, year " + formatYear(playerYear) + ", gems +" + std::to_string(gems);
}
