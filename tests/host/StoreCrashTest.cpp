#include "host/store/Store.h"

#include "DataFolderScratch.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

using host::Store;

namespace {

// Child process: sets key-i = i for i = 0, 1, 2... and reports each i through the pipe once setInt has returned.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
    Store store(path);
    for (int i = 0;; ++i) {
        store.setInt("key-" + std::to_string(i), i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(1);
        }
    }
}

// Reads reports until `wanted` have arrived or the pipe ends; returns the reported values.
std::vector<int> readReports(int fd, size_t wanted) {
    std::vector<int> reported;
    int value = 0;
    while (reported.size() < wanted && read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        reported.push_back(value);
    }
    return reported;
}

} // namespace

// A writer killed at a random moment, often in the middle of a commit, never loses a set it saw return.
TEST(StoreCrashTest, KilledWriterLosesNoReportedValue) {
    const DataFolderScratch scratch;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 chooser(seed);
    for (int round = 0; round < 4; ++round) {
        const std::string path = scratch.file("store-" + std::to_string(round) + ".db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        std::vector<int> reported = readReports(fds[0], std::uniform_int_distribution<size_t>(1, 40)(chooser));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(chooser)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped before it was killed";
        const std::vector<int> late = readReports(fds[0], SIZE_MAX);
        reported.insert(reported.end(), late.begin(), late.end());
        close(fds[0]);

        const Store reopened(path);
        EXPECT_FALSE(reopened.openProblem()) << reopened.openProblem().value_or("");
        for (const int value : reported) {
            ASSERT_EQ(reopened.getInt("key-" + std::to_string(value), -1), value) << "round " << round;
        }
    }
}
