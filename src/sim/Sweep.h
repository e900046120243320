#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // Which players' workers run, which have finished and how, and who comes next.
    struct Progress {
        explicit Progress(int players)
            : finished(static_cast<std::size_t>(players) + 1, false), failures(finished.size()) {}
        bool hasFinished(int player) const { return finished[static_cast<std::size_t>(player)]; }
        // Why the worker of `player` failed; empty when it did not.
        const std::string& failureOf(int player) const { return failures[static_cast<std::size_t>(player)]; }
        void finish(int player, std::string failure) {
            anyFailed = anyFailed || !failure.empty();
            finished[static_cast<std::size_t>(player)] = true;
            failures[static_cast<std::size_t>(player)] = std::move(failure);
        }

        std::map<pid_t, int> running;  // worker process -> its player
        std::vector<bool> finished;    // by player number
        std::vector<std::string> failures;
        int nextToStart = 1;
        int nextToWrite = 1;
        bool anyFailed = false;
    };
    // Where the players' results go, in player order.
    struct Outputs {
        std::ostream& out;
        std::ostream& problems;
        MatchTable* table;
        HeadlessRunner::Summary& matches;
    };

    // The options of one player's run.
    RunnerOptions optionsOf(int player) const;
    // Plays `player` in the forked worker and writes its results into `folder`; the worker's exit code.
    int playInWorker(int player, const std::filesystem::path& folder) const;
    void startWorker(int player, const std::filesystem::path& folder, Progress& progress) const;
    // Waits for one worker to end and notes how it went.
    static void waitForWorker(Progress& progress);
    // Passes the results of `player`, who has finished, on to `outputs`; throws if its run failed.
    static void writePlayer(int player, const std::filesystem::path& folder, Progress& progress, Outputs outputs);

    RunnerOptions options_;
};
