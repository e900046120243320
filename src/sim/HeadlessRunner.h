#pragma once
#include <iosfwd>
#include <utility>

#include "sim/MatchReport.h"
#include "sim/RunnerOptions.h"

namespace host {
class Engine;
}
class Bot;

// Plays whole matches of the real game with the bot at a fixed frame time, as fast as the machine allows: boot
// scene, main menu, match and end screen, then on to the next match through the end screen's control, as a player
// goes. A match still running after the time bound ends as a timeout and the game scene is loaded afresh. The same
// options and the same starting store give the same lines and the same event-log lines: a run starts from the shared
// fields' initial values, the bot draws no random numbers, and everything it writes is stamped with game time.
class HeadlessRunner {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr double loadBoundSeconds = 10.0;  // game time within which the game scene must load
    static constexpr const char* storeFileName = "store.sqlite";
    static constexpr const char* eventLogFileName = "events.jsonl";

    struct Summary {
        int wins = 0;
        int losses = 0;
        int timeouts = 0;
        double gameSeconds = 0.0;  // game time simulated
    };

    explicit HeadlessRunner(RunnerOptions options) : options_(std::move(options)) {}

    // Plays the matches and writes one line per match to `out`, and a store problem, if any, to `problems`.
    // Throws ContentError when the level data cannot be used, std::runtime_error when the game scene does not load.
    Summary run(std::ostream& out, std::ostream& problems) const;

private:
    // Runs frames until the game scene has been loaded once more than `loadsBefore` loads.
    static void waitForGameScene(host::Engine& engine, Bot& bot, int loadsBefore);
    MatchReport playMatch(host::Engine& engine, Bot& bot, int number) const;
    // Plays the matches in the gun arena instead, each from a fresh load of it.
    Summary runArena(host::Engine& engine, std::ostream& out) const;
    static void count(const MatchReport& report, Summary& summary);

    RunnerOptions options_;
};
