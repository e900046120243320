// The headless runner: plays whole matches with the bot and prints one line per match; a summary with the wall
// time goes to the standard error (and, with --stats, one with the peak memory to the standard output).
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "content/ContentError.h"
#include "host/replay/ReplayError.h"
#include "sim/HeadlessRunner.h"
#include "sim/MatchTable.h"
#include "sim/ProcessMemory.h"
#include "sim/RunnerOptions.h"
#include "sim/Sweep.h"

namespace {

constexpr const char* programName = "crowd_headless";
constexpr int replayExitCode = 3;  // the replay file cannot be played, or does not play back as recorded

void printSummary(const HeadlessRunner::Summary& summary, double wallSeconds) {
    const double speedUp = wallSeconds > 0.0 ? summary.gameSeconds / wallSeconds : 0.0;
    std::fprintf(stderr, "%s: %d won, %d lost, %d timed out; %.1f s of game time in %.2f s, %.0fx real time\n",
                 programName, summary.wins, summary.losses, summary.timeouts, summary.gameSeconds, wallSeconds,
                 speedUp);
}

// The soak figures of the whole run, on the standard output after the per-match lines.
void printStatsSummary(double wallSeconds) {
    std::printf("stats: peak rss %ld KB, wall %.2f s\n", ProcessMemory::peakResidentKilobytes(), wallSeconds);
}

void printSweepSummary(const Sweep::Summary& sweep, double wallSeconds) {
    std::fprintf(stderr, "%s: %d players on %d worker process%s\n", programName, sweep.players, sweep.workers,
                 sweep.workers == 1 ? "" : "es");
    printSummary(sweep.matches, wallSeconds);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plays the run the options ask for, a sweep or one player, and prints its summary. True when the event log could
// not be written.
bool play(const RunnerOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<MatchTable> table;
    if (!options.csv.empty()) table.emplace(options.csv);
    if (options.players > 1) {
        const Sweep::Summary sweep = Sweep(options).run(std::cout, std::cerr, table ? &*table : nullptr);
        if (table) table->finish();
        printSweepSummary(sweep, secondsSince(start));
        return sweep.matches.eventLogFailed;
    }
    HeadlessRunner runner(options);
    if (table) runner.writeRowsTo(table->rows(), 1);
    const HeadlessRunner::Summary summary = runner.run(std::cout, std::cerr);
    if (table) table->finish();
    const double wallSeconds = secondsSince(start);
    if (options.stats) printStatsSummary(wallSeconds);
    printSummary(summary, wallSeconds);
    return summary.eventLogFailed;
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    try {
        options = RunnerOptions::parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << programName << ": " << error.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << RunnerOptions::usage();
        return 0;
    }
    try {
        return play(options) ? 1 : 0;
    } catch (const ContentError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const host::ReplayError& error) {
        std::cerr << programName << ": " << error.what() << '\n';
        return replayExitCode;
    } catch (const std::exception& error) {
        std::cerr << programName << ": " << error.what() << '\n';
        return 1;
    }
}
