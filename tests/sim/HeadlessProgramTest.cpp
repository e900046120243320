#include <gtest/gtest.h>

#include <sys/wait.h>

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

}  // namespace
