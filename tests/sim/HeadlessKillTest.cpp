#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Fnv1a.h"
#include "common/StoredKeys.h"
#include "host/DataFolderScratch.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayFormat.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayWriter.h"
#include "host/store/Store.h"
#include "sim/HeadlessRunner.h"
#include "support/KilledChild.h"

namespace {

// The levels the game only ever raises: the three upgrades and the level reached.
constexpr std::array<const char*, 4> raisedKeys = {storedKeys::speed, storedKeys::startYear, storedKeys::fireRate,
                                                   storedKeys::level};

// Starts the runner playing on the store and event log in `folder`, its output going to `outputFile`; its pid, or -1.
pid_t startProgram(const std::filesystem::path& folder, const std::vector<std::string>& options,
                   const std::filesystem::path& outputFile) {
    std::vector<std::string> words = {CROWD_HEADLESS_PROGRAM,
                                      "--data-folder",
                                      folder.string(),
                                      "--store",
                                      (folder / HeadlessRunner::storeFileName).string(),
                                      "--event-log",
                                      (folder / HeadlessRunner::eventLogFileName).string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The runner playing on the store and event log in `folder`, its output going to `outputFile`.
class RunningProgram : public killed_child::ChildProcess {
public:
    RunningProgram(const std::filesystem::path& folder, const std::vector<std::string>& options,
                   const std::filesystem::path& outputFile)
        : ChildProcess(startProgram(folder, options, outputFile)) {}
};

// A game that has saved gems, so that the bot buys speed levels in its first menu, and upgrades that win matches
// fast (see HeadlessMatchTest), so that levels, gems and upgrades are saved within the first seconds of each run.
void storeAStrongStart(const std::filesystem::path& folder) {
    host::Store store((folder / HeadlessRunner::storeFileName).string());
    store.setInt(storedKeys::yearPoints, 5000);
    store.setInt(storedKeys::startYear, 100);
    store.setInt(storedKeys::fireRate, 30);
}

// The line of `text` that is not a whole JSON object, if there is one; the empty string otherwise.
std::string firstBrokenLine(const std::string& text) {
    if (!text.empty() && text.back() != '\n') return "(the last line has no line break)";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!nlohmann::json::accept(line)) return line;
    return "";
}

}  // namespace

// The real runner killed at random moments (while it starts, opens the store, buys upgrades or plays), then
// started again on the same files, as a player's game is: the store opens whole every time and is never set aside
// as damaged, no level the game raises ever goes down, the gems never go below zero, and the event log holds whole
// lines only. A last run on the same files plays on without a complaint. The store's own kill test checks every
// value saved; this one checks the game's use of it.
TEST(HeadlessKillTest, KilledAtRandomMomentsAndStartedAgainTheGameKeepsAWholeStoreAndItsProgress) {
    const DataFolderScratch folder;
    storeAStrongStart(folder.path());
    const std::filesystem::path output = folder.path() / "output.txt";
    const std::string storePath = folder.file(HeadlessRunner::storeFileName);
    std::mt19937 chooser(20240612);
    std::map<std::string, int> reached;
    const auto expectNothingLost = [&] {
        const host::Store reopened(storePath);
        ASSERT_FALSE(reopened.openProblem()) << *reopened.openProblem();
        EXPECT_EQ(reopened.integrityCheck(), "ok");
        for (const char* key : raisedKeys) {
            const int stored = reopened.getInt(key, 0);
            EXPECT_GE(stored, reached[key]) << key;
            reached[key] = stored;
        }
        EXPECT_GE(reopened.getInt(storedKeys::yearPoints, 0), 0);
        EXPECT_EQ(firstBrokenLine(DataFolderScratch::read(folder.file(HeadlessRunner::eventLogFileName))), "");
    };
    expectNothingLost();  // takes the stored levels to start from
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        RunningProgram program(folder.path(), {"--matches", "1000"}, output);
        ASSERT_TRUE(program.isRunning());
        killed_child::sleepBetween(chooser, std::chrono::milliseconds(50), std::chrono::milliseconds(1500));
        ASSERT_TRUE(killed_child::wasKilled(program.kill())) << "it ended before it was killed:\n"
                                                             << DataFolderScratch::read(output);
        expectNothingLost();
    }

    RunningProgram lastRun(folder.path(), {"--matches", "1", "--max-match-seconds", "3"}, output);
    ASSERT_TRUE(lastRun.isRunning());
    const int status = lastRun.waitForEnd();
    const std::string printed = DataFolderScratch::read(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
    EXPECT_NE(printed.find("match 1: "), std::string::npos) << printed;
    EXPECT_EQ(printed.find(HeadlessRunner::storeFileName), std::string::npos) << printed;
    expectNothingLost();
    EXPECT_GE(reached[storedKeys::speed], 1);  // the first menu bought speed levels with the stored gems
    EXPECT_FALSE(std::filesystem::exists(storePath + ".damaged-1"));
}

// A recording runner killed at random moments leaves "<file>.partial" and no finished file; what the partial file
// holds up to its last check line is whole: sealed there with an end line (the frame count and the checksum of every
// byte before it, as the writer would have written it), it reads as a replay of exactly the frames counted there.
// Unsealed, it is refused as cut short.
TEST(HeadlessKillTest, KilledWhileRecordingThePartialFileHoldsEveryFrameUpToItsLastCheckLine) {
    const DataFolderScratch folder;
    const std::filesystem::path output = folder.path() / "output.txt";
    std::mt19937 chooser(20261225);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::filesystem::path file = folder.path() / ("run-" + std::to_string(round) + ".replay");
        RunningProgram program(folder.path(), {"--matches", "1000", "--record", file.string()}, output);
        ASSERT_TRUE(program.isRunning());
        const std::filesystem::path partial = host::ReplayWriter::partialPathOf(file);
        // Slow builds take a while to start: the kill comes at a random moment after the first check line.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (DataFolderScratch::read(partial).find("\ncheck ") == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        killed_child::sleepBetween(chooser, std::chrono::milliseconds(0), std::chrono::milliseconds(1200));
        ASSERT_TRUE(killed_child::wasKilled(program.kill())) << "it ended before it was killed:\n"
                                                             << DataFolderScratch::read(output);

        EXPECT_FALSE(std::filesystem::exists(file));
        const std::string kept = DataFolderScratch::read(partial);
        const std::size_t lastCheck = kept.rfind("\ncheck ");
        ASSERT_NE(lastCheck, std::string::npos) << "not one check line in " << kept.size() << " bytes";
        const std::string upToLastCheck = kept.substr(0, kept.find('\n', lastCheck + 1) + 1);
        const std::size_t count = lastCheck + std::string_view("\ncheck ").size();
        const std::string frames = upToLastCheck.substr(count, upToLastCheck.find(' ', count) - count);
        Fnv1a checksum;
        checksum.add(upToLastCheck);
        const std::string sealed =
            upToLastCheck + "end " + frames + " " + host::ReplayFormat::hex(checksum.value()) + "\n";
        EXPECT_EQ(host::ReplayReader::parse(sealed, partial.string()).frames.size(), std::stoul(frames));
        try {
            host::ReplayReader::read(partial);
            ADD_FAILURE() << "a partial file was taken as finished";
        } catch (const host::ReplayError& error) {
            EXPECT_NE(std::string(error.what()).find("it was cut short"), std::string::npos) << error.what();
        }
    }
}
