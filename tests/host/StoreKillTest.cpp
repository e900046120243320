#include "common/StoredKeys.h"
#include "host/store/Store.h"
#include "host/store/StoreBatch.h"

#include "DataFolderScratch.h"
#include "support/KilledChild.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using host::Store;
using host::StoreBatch;

namespace {

// The keys that buying upgrades and earning gems set, over and over, with growing values.
constexpr std::array<const char*, 7> gameKeys = {storedKeys::yearPoints,  storedKeys::speed,    storedKeys::speedCost,
                                                 storedKeys::startYear,   storedKeys::yearCost, storedKeys::fireRate,
                                                 storedKeys::fireRateCost};

// What the writer reports after each set has returned: the step it made and the last value it saved for each key.
struct Saved {
    int step = -1;
    std::array<int, gameKeys.size()> values{};
};

// The value set at `step` of a round whose values start above `base`, and the key it goes to.
int valueAt(int base, int step) { return base + step + 1; }
std::size_t keyAt(int step) { return static_cast<std::size_t>(step) % gameKeys.size(); }

// How a writer saves: one key per set, or in pairs within one batch, as a purchase saves the payment and the level.
enum class Saving { OneByOne, InPairs };

// The keys that step `step` sets.
std::vector<std::size_t> keysAt(int step, Saving saving) {
    if (saving == Saving::OneByOne) return {keyAt(step)};
    return {keyAt(2 * step), keyAt(2 * step + 1)};
}

// Child process: sets the keys in turn, each to a larger value than before, and reports after every step.
[[noreturn]] void setUntilKilled(const std::string& path, int base, Saving saving,
                                 const killed_child::Reporter<Saved>& report) {
    Store store(path);
    Saved saved;
    for (std::size_t k = 0; k < gameKeys.size(); ++k) saved.values[k] = store.getInt(gameKeys[k], 0);
    for (int step = 0;; ++step) {
        const int value = valueAt(base, step);
        {
            const StoreBatch batch(store);
            for (std::size_t k : keysAt(step, saving)) store.setInt(gameKeys[k], value);
        }
        saved.step = step;
        for (std::size_t k : keysAt(step, saving)) saved.values[k] = value;
        report(saved);
    }
}

}  // namespace

// A game killed at any moment while it saves loses no value it saw saved and never damages the file: after each
// kill every key reads back as last reported, except that the step in flight at the kill may have landed too, and
// then wholly: a batch never lands in part. Rounds reuse one file, as the game does from run to run.
TEST(StoreKillTest, KilledWhileSavingUpgradesAndGemsKeepsEverySavedValue) {
    for (const Saving saving : {Saving::OneByOne, Saving::InPairs}) {
        SCOPED_TRACE(saving == Saving::OneByOne ? "one by one" : "in pairs");
        const DataFolderScratch scratch;
        const std::string path = scratch.file("store.sqlite");
        std::mt19937 chooser(20240611);
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            const int base = round * 1'000'000;
            killed_child::ReportingChild<Saved> writer(
                [&](const killed_child::Reporter<Saved>& report) { setUntilKilled(path, base, saving, report); });
            ASSERT_TRUE(writer.isRunning());
            const int wanted = std::uniform_int_distribution<int>(1, 60)(chooser);
            ASSERT_EQ(writer.read(wanted), wanted) << "the writer stopped before it was killed";
            killed_child::sleepBetween(chooser, std::chrono::microseconds(0), std::chrono::microseconds(4000));
            ASSERT_TRUE(writer.kill()) << "the writer stopped before it was killed";
            const Saved& last = writer.last();

            const Store reopened(path);
            ASSERT_FALSE(reopened.openProblem()) << *reopened.openProblem();
            EXPECT_EQ(reopened.integrityCheck(), "ok");
            const int inFlightStep = last.step + 1;
            std::array<int, gameKeys.size()> landed = last.values;
            for (std::size_t k : keysAt(inFlightStep, saving)) landed[k] = valueAt(base, inFlightStep);
            std::array<int, gameKeys.size()> stored{};
            for (std::size_t k = 0; k < gameKeys.size(); ++k) stored[k] = reopened.getInt(gameKeys[k], 0);
            EXPECT_TRUE(stored == last.values || stored == landed) << "a step was saved in part, or a value was lost";
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
    }
}
