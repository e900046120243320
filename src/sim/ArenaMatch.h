#pragma once
#include <string>

#include "sim/BotStyle.h"
#include "sim/MatchReport.h"

namespace host {
class Engine;
}
class FrameDriver;

// One match of the gun arena played headless, by ArenaBot or from a recording: from the arena's load until its win
// or lose screen opens, or the time bound passes.
class ArenaMatch {
public:
    struct Report {
        int number = 0;
        MatchReport::Result result = MatchReport::Result::Timeout;
        double seconds = 0.0;  // game time from the load to the end screen (or the cut-off)
        int knockOuts = 0;     // rivals knocked out by the player
        int coins = 0;         // coins collected
        // One line, for example "arena 1: win, 48.20 s, knock-outs 3, coins +14".
        std::string line() const;
    };

    // Plays the arena scene that has just loaded with `driver`'s input; `number` counts the run's matches.
    static Report play(host::Engine& engine, FrameDriver& driver, int number, double maxSeconds);
    // Loads the arena and plays it with the bot of `style`.
    static Report play(host::Engine& engine, BotStyle style, int number, double maxSeconds);
};
