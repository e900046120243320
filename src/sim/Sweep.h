#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "sim/HeadlessRunner.h"
#include "sim/RunnerOptions.h"

class MatchTable;

// A balance sweep: many players, each playing the runner's matches in order from a store of its own, spread over
// worker processes. Every player is played by a process forked for it alone, so what it plays depends only on its
// own options and never on the workers' number or on the players played before it: player p plays with the seed
// --seed + p - 1, from an empty store (or the values of --store, read once and never written), and writes its
// event log, when --event-log names one, to a file of its own (see eventLogOf). The workers write into a scratch
// folder; the parent passes each player's lines on once it and every player before it have finished, so the
// lines come out per player, then per match, each starting "player P, ".
class Sweep {
public:
    struct Summary {
        HeadlessRunner::Summary matches;  // of every player
        int players = 0;
        int workers = 0;
    };

    // `options.players` above 1; `options.jobs` 0 for one worker per core.
    explicit Sweep(RunnerOptions options);

    // Plays every player and writes their lines to `out`, their store problems to `problems` and their rows to
    // `table` when given. Throws std::runtime_error naming the first player (in player order) whose run failed,
    // with what it said, once the lines of the players before it are out; also when the store to start from cannot
    // be read or no worker can be started.
    Summary run(std::ostream& out, std::ostream& problems, MatchTable* table) const;

    static uint32_t seedOf(uint32_t seed, int player);
    // The event log of `player` when the sweep's is `path`: the player's number before the extension
    // ("logs/events.jsonl" -> "logs/events.3.jsonl"); a path that is not a regular file, such as /dev/null, as
    // it is.
    static std::string eventLogOf(const std::string& path, int player);
    // The cores this process may run on.
    static int coreCount();

private:
    // The options of one player's run.
    RunnerOptions optionsOf(int player) const;
    // Plays `player` in the forked worker and writes its results into `folder`; the worker's exit code.
    int playInWorker(int player, const std::filesystem::path& folder) const;

    RunnerOptions options_;
};
