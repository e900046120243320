#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/DataFolderScratch.h"

namespace {

struct Finished {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the headless program with `arguments` (already quoted for the shell).
Finished runProgram(const std::string& arguments) {
    const std::string command = std::string(CROWD_HEADLESS_PROGRAM) + " " + arguments + " 2>&1";
    Finished finished;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return finished;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) finished.output += buffer.data();
    const int status = pclose(pipe);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

TEST(HeadlessProgramTest, ABadOptionIsNamedWithWhatItExpectsAndExitsWithCode2) {
    const Finished finished = runProgram("--matches 2 --seed many");

    EXPECT_EQ(finished.exitCode, 2);
    EXPECT_EQ(finished.output, "crowd_headless: --seed expects a whole number from 0 to 4294967295, got 'many'\n");
}

TEST(HeadlessProgramTest, UnusableLevelDataIsReportedWithItsFileAndPlaceAndExitsWithCode1) {
    DataFolderScratch folder;
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    DataFolderScratch::write(content / "crowds.json", "{\"formation\": 3}");

    const Finished finished =
        runProgram("--content '" + content.string() + "' --data-folder '" + folder.path().string() + "'");

    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_NE(finished.output.find("crowds.json: at $.formation: expected "), std::string::npos) << finished.output;
    EXPECT_EQ(finished.output.find("match 1"), std::string::npos);
}

TEST(HeadlessProgramTest, PlaysAMatchWithTheEventLogOnTheStandardOutput) {
    const Finished finished =
        runProgram("--store :memory: --event-log - --bot passive --level 2 --max-match-seconds 2");

    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_NE(finished.output.find("{\"t\":0.0833"), std::string::npos) << finished.output;
    EXPECT_NE(finished.output.find("\"name\":\"Level_Start\",\"Level_No_\":\"2\"}\n"), std::string::npos);
    EXPECT_NE(finished.output.find("match 1: level 2, layout 1 ("), std::string::npos);
}

// The output without the summary line, whose wall time differs from run to run.
std::string withoutSummary(const std::string& output) {
    return output.substr(0, output.find("crowd_headless: "));
}

TEST(HeadlessProgramTest, PlaysARecordedRunBackAndRefusesAReplayFileThatIsNoneWithExitCode3) {
    DataFolderScratch folder;
    const std::string file = (folder.path() / "run.replay").string();
    const Finished recorded =
        runProgram("--store :memory: --event-log - --bot passive --max-match-seconds 2 --record '" + file + "'");
    const Finished replayed = runProgram("--event-log - --replay '" + file + "'");

    EXPECT_EQ(recorded.exitCode, 0);
    EXPECT_EQ(replayed.exitCode, 0);
    EXPECT_NE(replayed.output.find("match 1: level 1, layout 0 ("), std::string::npos) << replayed.output;
    EXPECT_EQ(withoutSummary(replayed.output), withoutSummary(recorded.output));

    DataFolderScratch::write(file, "\x89PNG\r\n\x1a\n");
    const Finished foreign = runProgram("--replay '" + file + "'");
    EXPECT_EQ(foreign.exitCode, 3);
    EXPECT_EQ(foreign.output, "crowd_headless: replay '" + file +
                                  "': is not a replay file: it looks like a PNG image (a replay file starts with the "
                                  "line 'crowd-replay 1')\n");
}

// Every line of `output` that starts with `start`.
std::string linesStarting(const std::string& output, const std::string& start) {
    std::string kept;
    for (std::size_t at = 0; at < output.size();) {
        const std::size_t end = std::min(output.find('\n', at), output.size());
        if (output.compare(at, start.size(), start) == 0) kept += output.substr(at, end - at + 1);
        at = end + 1;
    }
    return kept;
}

TEST(HeadlessProgramTest, TheTableOfAReplayedRunHoldsTheRecordedMatches) {
    DataFolderScratch folder;
    const std::string file = (folder.path() / "run.replay").string();
    const std::string table = (folder.path() / "run.csv").string();
    ASSERT_EQ(runProgram("--store :memory: --event-log /dev/null --bot passive --max-match-seconds 2 --record '" +
                         file + "'")
                  .exitCode,
              0);

    const Finished replayed = runProgram("--event-log /dev/null --replay '" + file + "' --csv '" + table + "'");

    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(DataFolderScratch::read(table).substr(DataFolderScratch::read(table).find('\n') + 1),
              "1,1,game,1,0,Grand Meadow,timeout,1.50,100,0,0,0,0,0,,\n");
}

TEST(HeadlessProgramTest, ASweepPrintsTheSameLinesAndRowsWhateverTheWorkersAndEachPlayerPlaysItsOwnSeed) {
    DataFolderScratch folder;
    const std::string sweep = "--players 3 --matches 2 --seed 7 --max-match-seconds 15 --data-folder '" +
                              folder.path().string() + "'";
    const std::string oneWorkerTable = (folder.path() / "one.csv").string();
    const std::string threeWorkersTable = (folder.path() / "three.csv").string();
    const Finished oneWorker = runProgram(sweep + " --jobs 1 --csv '" + oneWorkerTable + "'");
    const Finished threeWorkers = runProgram(sweep + " --jobs 3 --csv '" + threeWorkersTable + "'");
    const Finished secondPlayerAlone =
        runProgram("--matches 2 --seed 8 --max-match-seconds 15 --store :memory: --event-log /dev/null");

    ASSERT_EQ(oneWorker.exitCode, 0) << oneWorker.output;
    ASSERT_EQ(threeWorkers.exitCode, 0) << threeWorkers.output;
    EXPECT_EQ(withoutSummary(oneWorker.output), withoutSummary(threeWorkers.output));
    EXPECT_EQ(linesStarting(oneWorker.output, "player "), withoutSummary(oneWorker.output));
    std::string secondPlayer = linesStarting(secondPlayerAlone.output, "match ");
    for (std::size_t at = 0; at < secondPlayer.size(); at = secondPlayer.find('\n', at) + 1)
        secondPlayer.insert(at, "player 2, ");
    EXPECT_EQ(linesStarting(oneWorker.output, "player 2, "), secondPlayer);
    EXPECT_NE(linesStarting(oneWorker.output, "player 1, ").substr(8), secondPlayer.substr(8));
    EXPECT_NE(oneWorker.output.find("crowd_headless: 3 players on 1 worker process\n"), std::string::npos);

    const std::string table = DataFolderScratch::read(oneWorkerTable);
    EXPECT_EQ(table, DataFolderScratch::read(threeWorkersTable));
    EXPECT_EQ(linesStarting(table, "player,match,mode,level,"), table.substr(0, table.find('\n') + 1));
    // A purchase shows in the upgrade levels and the gems held.
    EXPECT_EQ(linesStarting(table, "1,2,"), "1,2,game,1,0,Grand Meadow,timeout,14.00,250,100,150,1,0,0,,\n") << table;
    // Nothing of the sweep is kept in the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "events.jsonl"));
}

TEST(HeadlessProgramTest, ASweepStartsEveryPlayerFromTheGivenStoreAndLeavesItAsItWas) {
    DataFolderScratch folder;
    const std::string store = (folder.path() / "start.sqlite").string();
    ASSERT_EQ(runProgram("--bot passive --level 4 --max-match-seconds 1 --event-log /dev/null --store '" + store + "'")
                  .exitCode,
              0);
    const std::string before = DataFolderScratch::read(store);

    const Finished swept = runProgram("--players 2 --bot passive --max-match-seconds 1 --store '" + store + "'");

    EXPECT_EQ(swept.exitCode, 0) << swept.output;
    EXPECT_NE(swept.output.find("player 1, match 1: level 4,"), std::string::npos) << swept.output;
    EXPECT_NE(swept.output.find("player 2, match 1: level 4,"), std::string::npos);
    EXPECT_EQ(DataFolderScratch::read(store), before);

    const Finished missing = runProgram("--players 2 --store '" + (folder.path() / "none.sqlite").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("none.sqlite: no such store file to start from"), std::string::npos);
}

TEST(HeadlessProgramTest, ASweepWhosePlayersCannotPlayNamesTheFirstAndExitsWithCode1) {
    DataFolderScratch folder;
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    DataFolderScratch::write(content / "crowds.json", "{\"formation\": 3}");

    const Finished finished = runProgram("--players 4 --jobs 2 --content '" + content.string() + "'");

    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_EQ(finished.output.rfind("crowd_headless: player 1: ", 0), 0u) << finished.output;
    EXPECT_NE(finished.output.find("crowds.json: at $.formation: expected "), std::string::npos);
}

}  // namespace
