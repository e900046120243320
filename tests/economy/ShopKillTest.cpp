#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "economy/EconomyScene.h"
#include "host/DataFolderScratch.h"
#include "host/store/StoreBatch.h"

namespace {

using economy_scene::EconomyTest;

constexpr int levelsPerRound = 20;
// What the speed levels 0 .. levelsPerRound - 1 cost in all, at the base price of 100: 100 + 200 + 400 + ...
constexpr int fullWallet = 100 * ((1 << levelsPerRound) - 1);

// The gems left and the speed level after any number of purchases from a full wallet: every gem paid is in a level.
bool paidForWhatWasBought(const host::Store& store) {
    const int level = store.getInt("Speed", 0);
    if (level < 0 || level > levelsPerRound) return false;
    return store.getInt("YearPoints", 0) + 100 * ((1 << level) - 1) == fullWallet;
}

class ShopKillTest : public EconomyTest {
protected:
    // Child process: buys speed levels until the wallet is empty, then refills it and starts over (in one batch, and
    // with the scene loaded afresh so that the shop shows the prices again), telling the parent after each purchase.
    [[noreturn]] void buyUntilKilled(const std::string& path, int reportFd) {
        engine.services().store = std::make_unique<host::Store>(path);
        for (;;) {
            {
                const host::StoreBatch refill(store());
                store().setInt("Speed", 0);
                store().setInt("YearPoints", fullWallet);
            }
            load();
            for (int level = 0; level < levelsPerRound; ++level) {
                shop().BuySpeed();
                if (write(reportFd, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) _exit(1);
            }
        }
    }
};

// A game killed at any moment while it buys upgrades never keeps the payment without the level, or the level
// without the payment: the shop saves the two together.
TEST_F(ShopKillTest, KilledWhileBuyingKeepsEveryGemPaidInALevel) {
    const DataFolderScratch scratch;
    const std::string path = scratch.file("store.sqlite");
    std::mt19937 chooser(20261225);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            buyUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        int reported = 0;
        for (int wanted = std::uniform_int_distribution<int>(1, 30)(chooser); wanted > 0; --wanted)
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(chooser)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped before it was killed";

        const host::Store reopened(path);
        ASSERT_FALSE(reopened.openProblem()) << *reopened.openProblem();
        EXPECT_TRUE(paidForWhatWasBought(reopened))
            << "gems " << reopened.getInt("YearPoints", 0) << ", speed level " << reopened.getInt("Speed", 0);
    }
}

}  // namespace
