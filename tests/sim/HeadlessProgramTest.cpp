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

}  // namespace
