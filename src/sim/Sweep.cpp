/*
 * Forks one worker process per player, a limited number at a time, and merges their results in
 * player order. After the fork a worker hands nothing back through memory: its results travel as
 * files in a scratch folder, and its exit status tells whether it failed. The run alternates
 * between starting workers, waiting for one to end and writing out the players whose turn has
 * come, with Progress as the shared record. The worker and the writing side must agree on the
 * kinds that name the files.
 */
#include "sim/Sweep.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/store/Store.h"
#include "sim/MatchTable.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    // mkdtemp replaces the X's inside the string itself, so the path is taken from it only after
    // the call.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "crowd-sweep-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for the sweep's workers");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error code form does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The file where the worker of `player` leaves one kind of its results.
fs::path resultFile(const fs::path& folder, int player, std::string_view kind) {
    return folder / (std::to_string(player) + "." + std::string(kind));
}

// A file that cannot be opened reads as empty text. writePlayer relies on this for a worker ended
// by a signal, which leaves no failure message.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line of `text`, each with `prefix` before it.
void writePrefixed(std::ostream& to, const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) to << prefix << line << '\n';
}

void writeSummary(const fs::path& file, const HeadlessRunner::Summary& summary) {
    std::ofstream out(file);
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%a", summary.gameSeconds);  // exact, to add up the players
    out << summary.wins << ' ' << summary.losses << ' ' << summary.timeouts << ' ' << seconds << '\n';
}

void addSummary(const fs::path& file, HeadlessRunner::Summary& total) {
    std::istringstream in(contentsOf(file));
    HeadlessRunner::Summary summary;
    // Read as text and converted by strtod, which understands the hexadecimal form that "%a"
    // writes; reading it straight into a double with >> is not dependable.
    std::string seconds;
    in >> summary.wins >> summary.losses >> summary.timeouts >> seconds;
    total.wins += summary.wins;
    total.losses += summary.losses;
    total.timeouts += summary.timeouts;
    total.gameSeconds += std::strtod(seconds.c_str(), nullptr);
}

// What the store at `path` holds, to start every player from; nothing for a store that keeps nothing.
std::vector<std::pair<std::string, int>> valuesToStartFrom(const std::string& path, std::ostream& problems) {
    // Without --store the players start from nothing, not from the store in the data folder that a
    // single run would use.
    if (path.empty() || path == ":memory:") return {};
    if (!fs::is_regular_file(path)) throw std::runtime_error("--store " + path + ": no such store file to start from");
    const host::Store store(path);
    if (const std::optional<std::string> problem = store.openProblem()) problems << *problem << '\n';
    return store.entries();
}

// Why a worker that ended with `status` failed; empty when it did not.
std::string failureOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "its run failed";
    if (WIFSIGNALED(status)) return "its worker was ended by signal " + std::to_string(WTERMSIG(status));
    return "its worker ended abnormally";
}

}  // namespace

Sweep::Sweep(RunnerOptions options) : options_(std::move(options)) {}

// Unsigned addition wraps round: with seed 4294967295, player 1 keeps it and player 2 gets 0.
uint32_t Sweep::seedOf(uint32_t seed, int player) { return seed + static_cast<uint32_t>(player - 1); }

std::string Sweep::eventLogOf(const std::string& path, int player) {
    const fs::path given(path);
    std::error_code error;
    // A path that does not exist yet is numbered like a regular file; only something present and
    // of another kind is returned unchanged. Without an extension, "logs/run" becomes "logs/run.3"
    // for player 3.
    if (fs::exists(given, error) && !fs::is_regular_file(given, error)) return path;
    return (given.parent_path() / (given.stem().string() + "." + std::to_string(player) + given.extension().string()))
        .string();
}

// Counts the cores in the process's affinity mask, which may be fewer than the machine has, and
// falls back to 1 when the mask cannot be read.
int Sweep::coreCount() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return std::max(1, CPU_COUNT(&cores));
}

// The values to start from come along in the copied options, so a store in memory is enough. An
// unnamed event log goes to /dev/null, because the default would have all workers writing to one
// file.
RunnerOptions Sweep::optionsOf(int player) const {
    RunnerOptions options = options_;
    options.players = 1;
    options.csv.clear();
    options.seed = seedOf(options_.seed, player);
    options.store = ":memory:";
    options.eventLog = options_.eventLog.empty() ? "/dev/null" : eventLogOf(options_.eventLog, player);
    return options;
}

int Sweep::playInWorker(int player, const fs::path& folder) const {
    std::ofstream out(resultFile(folder, player, "lines"));
    std::ofstream rows(resultFile(folder, player, "rows"));
    std::ofstream problems(resultFile(folder, player, "problems"));
    // An exception is turned into a message file and exit code 1. If it left this function, it
    // would unwind the child's copy of run and delete the scratch folder that the others still
    // use.
    try {
        HeadlessRunner runner(optionsOf(player));
        runner.writeRowsTo(rows, player);
        writeSummary(resultFile(folder, player, "summary"), runner.run(out, problems));
        return 0;
    } catch (const std::exception& error) {
        std::ofstream(resultFile(folder, player, "failure")) << error.what();
        return 1;
    }
}

Sweep::Summary Sweep::run(std::ostream& out, std::ostream& problems, MatchTable* table) const {
    // The store is read once, into a copy made before any fork, so each worker inherits the same
    // values.
    Sweep prepared = *this;
    prepared.options_.storedValues = valuesToStartFrom(options_.store, problems);
    const ScratchFolder scratch;
    Progress progress(options_.players);
    Summary summary;
    summary.players = options_.players;
    summary.workers = std::min(options_.players, options_.jobs > 0 ? options_.jobs : coreCount());
    while (progress.nextToWrite <= options_.players) {
        // After a failure no new worker starts. Players start in order, so those before the failed
        // one are already running or done, and the loop still gets to write them.
        while (!progress.anyFailed && progress.nextToStart <= options_.players &&
               static_cast<int>(progress.running.size()) < summary.workers) {
            out.flush();
            problems.flush();
            prepared.startWorker(progress.nextToStart++, scratch.path(), progress);
        }
        if (progress.running.empty()) break;
        waitForWorker(progress);
        // If player 3 ends before player 2, its files wait in the scratch folder until player 2 is
        // done, and then both are written in this loop.
        for (; progress.nextToWrite <= options_.players && progress.hasFinished(progress.nextToWrite);
             ++progress.nextToWrite)
            writePlayer(progress.nextToWrite, scratch.path(), progress, {out, problems, table, summary.matches});
    }
    return summary;
}

void Sweep::startWorker(int player, const fs::path& folder, Progress& progress) const {
    // Emptied before the fork, or the child would inherit a copy of the pending text that could be
    // printed twice.
    std::fflush(nullptr);
    const pid_t worker = fork();
    if (worker < 0) throw std::runtime_error("cannot start a worker process for the sweep");
    // _exit runs no destructors of the callers, so the child does not remove the scratch folder.
    // The worker's own file streams are closed by then, as playInWorker has returned.
    if (worker == 0) _exit(playInWorker(player, folder));
    progress.running[worker] = player;
}

void Sweep::waitForWorker(Progress& progress) {
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) throw std::runtime_error("lost track of the sweep's workers");
    const auto worker = progress.running.find(ended);
    // waitpid accepts any child, so a process that is not in the map is ignored and run simply
    // waits again.
    if (worker == progress.running.end()) return;
    progress.finish(worker->second, failureOf(status));
    progress.running.erase(worker);
}

void Sweep::writePlayer(int player, const fs::path& folder, Progress& progress, Outputs outputs) {
    const std::string prefix = "player " + std::to_string(player);
    writePrefixed(outputs.out, contentsOf(resultFile(folder, player, "lines")), prefix + ", ");
    writePrefixed(outputs.problems, contentsOf(resultFile(folder, player, "problems")), prefix + ": ");
    outputs.out.flush();
    if (const std::string& failure = progress.failureOf(player); !failure.empty()) {
        const std::string said = contentsOf(resultFile(folder, player, "failure"));
        // The remaining workers are waited for before throwing, because unwinding removes the
        // folder they are still writing to.
        for (std::size_t left = progress.running.size(); left > 0; --left) waitpid(-1, nullptr, 0);
        throw std::runtime_error(prefix + ": " + (said.empty() ? failure : said));
    }
    if (outputs.table) outputs.table->rows() << contentsOf(resultFile(folder, player, "rows"));
    addSummary(resultFile(folder, player, "summary"), outputs.matches);
}
