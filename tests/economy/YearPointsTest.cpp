/*
 * Checks the gem wallet against its two displays and the stored total. The store holds the total;
 * a credit or debit changes it there and rewrites the menu counter, while the in-match counter
 * follows only credits and its own enabling. The fixture builds a small scene with one wallet, and
 * each test calls load() before it touches the wallet or a counter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "common/StoredKeys.h"
#include "economy/InGameGemCount.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "host/store/Store.h"
#include "host/ui/Text.h"
#include "support/MemberBuilder.h"

namespace {

using member_builder::makePath;

// The main-menu counter (its text one level below "Gem_Count"), the in-match counter and the wallet.
class YearPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        // Runs inside loadSceneNow(), so inMatchCounterActive has to be set before load().
        engine.scenes().add(1, [this](host::Scene& scene) {
            host::GameObject& canvas = scene.createObject("Canvas");
            makePath(scene, canvas, "MainMenu_UI/Gem_Count/Label").addComponent<host::Text>().text = "authored";
            host::GameObject& counter = makePath(scene, canvas, "Ingame_UI/Gems");
            counter.addComponent<host::Text>().text = "authored";
            counter.addComponent<InGameGemCount>();
            counter.setActive(inMatchCounterActive);
            scene.createObject("Wallet").addComponent<YearPoints>();
        });
    }
    // Without an argument the key stays absent, as on a fresh install, which is not the same as a
    // stored 0.
    void load(std::optional<int> storedTotal = std::nullopt) {
        if (storedTotal) engine.store().setInt(storedKeys::yearPoints, *storedTotal);
        engine.loadSceneNow(1);
        engine.runFrame();
    }

    YearPoints& wallet() { return *engine.scene().find("Wallet")->getComponent<YearPoints>(); }
    host::GameObject& inMatchCounter() { return *engine.scene().find("Canvas")->find("Ingame_UI/Gems"); }
    std::string& menuText() {
        return engine.scene().find("Canvas")->find("MainMenu_UI/Gem_Count/Label")->getComponent<host::Text>()->text;
    }
    const std::string& inMatchText() { return inMatchCounter().getComponent<host::Text>()->text; }
    // -1 tells an absent key from a stored total of 0.
    int stored() { return engine.store().getInt(storedKeys::yearPoints, -1); }

    bool inMatchCounterActive = true;
    host::Engine engine;
};

TEST_F(YearPointsTest, AFreshInstallHasAnEmptyWallet) {
    load();
    EXPECT_TRUE(wallet().HasEnoughPoints(0));
    EXPECT_FALSE(wallet().HasEnoughPoints(1));
    EXPECT_EQ(menuText(), "0");
    EXPECT_EQ(inMatchText(), "authored");  // a total of 0 leaves the authored text
}

TEST_F(YearPointsTest, ACreditOfZeroRewritesTheMenuCounter) {
    load(40);
    menuText() = "stale";
    wallet().CurrentPoints(0);
    EXPECT_EQ(menuText(), "40");
    EXPECT_EQ(stored(), 40);
}

TEST_F(YearPointsTest, ADebitLeavesTheInMatchCounterStaleUntilTheNextCreditOrEnable) {
    load(100);
    ASSERT_EQ(inMatchText(), "100");
    // 70 is stored but the in-match text keeps 100. The credit of 5 then brings it to 70 + 5 = 75,
    // so it shows the total and not the amount credited.
    wallet().UsePoints(30);
    EXPECT_EQ(stored(), 70);
    EXPECT_EQ(menuText(), "70");
    EXPECT_EQ(inMatchText(), "100");
    wallet().CurrentPoints(5);
    EXPECT_EQ(inMatchText(), "75");

    wallet().UsePoints(25);
    EXPECT_EQ(inMatchText(), "75");
    // Enabling alone reads the total again: 75 - 25 = 50.
    inMatchCounter().setActive(false);
    inMatchCounter().setActive(true);
    EXPECT_EQ(inMatchText(), "50");
}

TEST_F(YearPointsTest, LevelPointsSumTheCreditsButNotTheDebits) {
    load();
    wallet().CurrentPoints(10);
    wallet().CurrentPoints(50);
    wallet().UsePoints(20);
    EXPECT_EQ(wallet().levelPoints, 60);
    EXPECT_EQ(stored(), 40);
    EXPECT_TRUE(wallet().HasEnoughPoints(40));
    EXPECT_FALSE(wallet().HasEnoughPoints(41));
}

// The counter is inactive at the first credit, so the wallet holds no reference to it. Once
// activated it shows 10 without the wallet's help, and the next credit finds it.
TEST_F(YearPointsTest, AnInMatchCounterThatAppearsLaterIsFoundAtTheNextCredit) {
    inMatchCounterActive = false;
    load();
    wallet().CurrentPoints(10);
    EXPECT_FALSE(wallet().ingameGemCount);
    inMatchCounter().setActive(true);
    EXPECT_EQ(inMatchText(), "10");
    wallet().CurrentPoints(5);
    EXPECT_TRUE(wallet().ingameGemCount);
    EXPECT_EQ(inMatchText(), "15");
}

TEST_F(YearPointsTest, TotalsBeyondTheIntRangeStayAtItsBounds) {
    load(INT_MAX - 5);
    wallet().CurrentPoints(10);
    EXPECT_EQ(stored(), INT_MAX);
    EXPECT_EQ(menuText(), std::to_string(INT_MAX));
    wallet().CurrentPoints(INT_MAX);
    EXPECT_EQ(wallet().levelPoints, INT_MAX);
    EXPECT_EQ(stored(), INT_MAX);
    // Written past the wallet: the debit must start from the stored value, and INT_MIN + 5 - 10
    // stops at INT_MIN.
    engine.store().setInt(storedKeys::yearPoints, INT_MIN + 5);
    wallet().UsePoints(10);
    EXPECT_EQ(stored(), INT_MIN);
}

}  // namespace
