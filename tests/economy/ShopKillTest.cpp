#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "common/StoredKeys.h"
#include "economy/EconomyScene.h"
#include "host/DataFolderScratch.h"
#include "host/store/StoreBatch.h"
#include "support/KilledChild.h"

namespace {

using economy_scene::EconomyTest;

constexpr int levelsPerRound = 20;
// What the levels 0 .. levelsPerRound - 1 cost in all, at the base price of 100: 100 + 200 + 400 + ...
constexpr int fullWallet = 100 * ((1 << levelsPerRound) - 1);

// An upgrade the shop sells: its button, the level it raises and the gems each level gives back at once; and how
// many kills to try, each after at most `mostPurchases` purchases (every purchase waits for the disk).
struct Purchase {
    const char* name;
    void (ShopSystem::*buy)();
    const char* levelKey;
    int gemsPerLevel;
    int rounds;
    int mostPurchases;
};
constexpr Purchase purchases[] = {{"speed", &ShopSystem::BuySpeed, storedKeys::speed, 0, 24, 30},
                                  {"start year", &ShopSystem::BuyYear, storedKeys::startYear, 10, 12, 10}};

// The gems left and the level after any number of purchases from a full wallet: every gem paid is in a level, and
// every level bought has given back its gems.
bool paidForWhatWasBought(const host::Store& store, const Purchase& purchase) {
    const int level = store.getInt(purchase.levelKey, 0);
    if (level < 0 || level > levelsPerRound) return false;
    return store.getInt(storedKeys::yearPoints, 0) + 100 * ((1 << level) - 1) - purchase.gemsPerLevel * level ==
           fullWallet;
}

class ShopKillTest : public EconomyTest {
protected:
    // Child process: buys levels until they have all been bought, then refills the wallet and starts over (in one
    // batch, and with the scene loaded afresh so that the shop shows the prices again), reporting each purchase.
    [[noreturn]] void buyUntilKilled(const std::string& path, const Purchase& purchase,
                                     const killed_child::Reporter<int>& report) {
        engine.services().store = std::make_unique<host::Store>(path);
        for (;;) {
            {
                const host::StoreBatch refill(store());
                store().setInt(purchase.levelKey, 0);
                store().setInt(storedKeys::yearPoints, fullWallet);
            }
            load();
            for (int level = 0; level < levelsPerRound; ++level) {
                (shop().*purchase.buy)();
                report(level);
            }
        }
    }
};

// A game killed at any moment while it buys upgrades never keeps the payment without the level, the level without
// the payment, or a start year without the gems it gives: the shop saves them together.
TEST_F(ShopKillTest, KilledWhileBuyingKeepsEveryGemPaidInALevel) {
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        const DataFolderScratch scratch;
        const std::string path = scratch.file("store.sqlite");
        std::mt19937 chooser(20261225);
        for (int round = 0; round < purchase.rounds; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            killed_child::ReportingChild<int> buyer(
                [&](const killed_child::Reporter<int>& report) { buyUntilKilled(path, purchase, report); });
            ASSERT_TRUE(buyer.isRunning());
            const int wanted = std::uniform_int_distribution<int>(1, purchase.mostPurchases)(chooser);
            ASSERT_EQ(buyer.read(wanted), wanted) << "the buyer stopped before it was killed";
            killed_child::sleepBetween(chooser, std::chrono::microseconds(0), std::chrono::microseconds(1500));
            ASSERT_TRUE(buyer.kill()) << "the buyer stopped before it was killed";

            const host::Store reopened(path);
            ASSERT_FALSE(reopened.openProblem()) << *reopened.openProblem();
            EXPECT_TRUE(paidForWhatWasBought(reopened, purchase))
                << "gems " << reopened.getInt(storedKeys::yearPoints, 0) << ", " << purchase.name << " level "
                << reopened.getInt(purchase.levelKey, 0);
        }
    }
}

}  // namespace
