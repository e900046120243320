#pragma once
#include <string>
#include <string_view>

// How one headless match went, as the runner prints it.
struct MatchReport {
    enum class Result { Win, Loss, Timeout };

    int number = 0;  // 1 for the run's first match
    int level = 1;   // the level number played
    int layout = 0;  // index of the level layout played
    std::string layoutName;
    Result result = Result::Timeout;
    float matchSeconds = 0.0f;  // the match timer when the match was decided (or cut off)
    float playerYear = 0.0f;    // the player's year at the end, or when its crowd was last seen
    int gems = 0;               // gems earned in the match

    static std::string_view nameOf(Result result);
    // One line without a line break, for example
    // "match 1: level 1, layout 0 (Grand Meadow), win, 93.45 s, year 850, gems +750".
    std::string line() const;
};
