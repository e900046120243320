/*
 * Builds a table row from a game or an arena report plus the player's store, and formats it as
 * comma-separated text. Both of() overloads fill what their mode knows and finish with takeStore;
 * the optionals they leave unset become empty columns, so every row has the same number of fields.
 */
#include "sim/MatchRow.h"

#include <cstdio>

#include "arena/CoinPickUp.h"
#include "common/YearMath.h"
#include "host/store/Store.h"

namespace {

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// An unset value gives an empty column, which keeps it distinct from a real 0.
std::string field(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

// A text field, quoted when it holds a comma, a quote or a line break.
std::string field(const std::string& text) {
    // Plain text passes unchanged. Otherwise it is wrapped in quotes and inner quotes are doubled:
    // a "b", c becomes "a ""b"", c".
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

MatchRow MatchRow::of(const MatchReport& report, const host::Store& store, int player) {
    MatchRow row;
    row.player = player;
    row.match = report.number;
    row.level = report.level;
    row.layout = report.layout;
    row.layoutName = report.layoutName;
    row.result = report.result;
    row.matchSeconds = report.matchSeconds;
    row.finalYear = report.playerYear;
    row.gemsEarned = report.gems;
    row.takeStore(store);
    return row;
}

// Level, layout, year and gems earned stay unset, as the arena report supplies none of them here.
MatchRow MatchRow::of(const ArenaMatch::Report& report, const host::Store& store, int player) {
    MatchRow row;
    row.player = player;
    row.match = report.number;
    row.arena = true;
    row.result = report.result;
    row.matchSeconds = report.seconds;
    row.knockOuts = report.knockOuts;
    row.coinsEarned = report.coins;
    row.takeStore(store);
    return row;
}

void MatchRow::takeStore(const host::Store& store) {
    // A key the store does not hold counts as 0.
    gemsHeld = store.getInt("YearPoints", 0);
    speedLevel = store.getInt("Speed", 0);
    startYearLevel = store.getInt("StartYear", 0);
    fireRateLevel = store.getInt("FireRate", 0);
}

std::string MatchRow::header() {
    return "player,match,mode,level,layout,layout_name,result,match_seconds,final_year,gems_earned,gems_held,"
           "speed_level,start_year_level,fire_rate_level,knock_outs,coins_earned";
}

std::string MatchRow::line() const {
    // The order must match header() column for column, 16 in both; a new column has to be added in
    // the same place in each.
    return std::to_string(player) + ',' + std::to_string(match) + ',' + (arena ? "arena" : "game") + ',' +
           field(level) + ',' + field(layout) + ',' + field(layoutName) + ',' +
           std::string(MatchReport::nameOf(result)) + ',' + fixed(matchSeconds) + ',' +
           (finalYear ? formatYear(*finalYear) : std::string()) + ',' + field(gemsEarned) + ',' +
           std::to_string(gemsHeld) + ',' + std::to_string(speedLevel) + ',' + std::to_string(startYearLevel) + ',' +
           std::to_string(fireRateLevel) + ',' + field(knockOuts) + ',' + field(coinsEarned);
}
