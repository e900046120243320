#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/BotStyle.h"

// The headless runner's command line. Paths left empty take their defaults when the run starts.
struct RunnerOptions {
    int matches = 1;
    uint32_t seed = 0;               // seeds the engine's random generator
    std::string dataFolder;          // empty: host::DataFolder::resolve()
    std::string eventLog;            // empty: events.jsonl in the data folder; "-": the standard output
    std::string store;               // empty: store.sqlite in the data folder; ":memory:" keeps nothing
    std::string content;             // empty: the repo's content folder
    double maxMatchSeconds = 600.0;  // game time after which a match ends as a timeout
    std::optional<int> level;        // stored as "Level" before the first match
    BotStyle bot = BotStyle::Fighter;
    bool arena = false;  // play the gun arena in place of the game scene
    bool stats = false;  // after each match, a line of what is alive and the memory in use
    std::string record;  // empty: nothing recorded; else the replay file to write the run's input to
    std::string replay;  // empty: the bot plays; else the replay file whose run to play back
    int players = 1;     // players of a sweep, each with its own store, seed and event log
    int jobs = 0;        // worker processes of a sweep; 0: one per core
    std::string csv;     // empty: no table; else the file of one row per match
    std::vector<std::pair<std::string, int>> storedValues;  // set in the store before the first match (sweeps)
    bool help = false;

    // Reads the arguments that follow the program name. A bad one throws std::invalid_argument with one message
    // that names the option and what it expects.
    static RunnerOptions parse(const std::vector<std::string_view>& arguments);
    static std::string_view usage();
};
