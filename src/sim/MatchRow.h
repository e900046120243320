#pragma once
#include <optional>
#include <string>

#include "sim/ArenaMatch.h"
#include "sim/MatchReport.h"

namespace host {
class Store;
}

// One match as a row of the runner's table (--csv): how it went and what the player's store held at its end.
// Values that do not apply to the mode played (the layout in the gun arena, knock-outs in the game) stay empty.
struct MatchRow {
    int player = 1;  // 1 unless the run is a sweep
    int match = 0;   // 1 for the player's first match
    bool arena = false;
    std::optional<int> level;
    std::optional<int> layout;
    std::string layoutName;
    MatchReport::Result result = MatchReport::Result::Timeout;
    double matchSeconds = 0.0;
    std::optional<float> finalYear;
    std::optional<int> gemsEarned;
    int gemsHeld = 0;    // as stored at the end of the match
    int speedLevel = 0;  // the upgrade levels bought so far
    int startYearLevel = 0;
    int fireRateLevel = 0;
    std::optional<int> knockOuts;
    std::optional<int> coinsEarned;

    static MatchRow of(const MatchReport& report, const host::Store& store, int player);
    static MatchRow of(const ArenaMatch::Report& report, const host::Store& store, int player);

    // The table's first line, naming the columns, without a line break.
    static std::string header();
    // The row as one line of comma-separated values, without a line break.
    std::string line() const;

private:
    void takeStore(const host::Store& store);
};
