/*
 * Drives the shop through loaded scenes and checks what a purchase does to the store, the wallet,
 * the menu texts and the match objects. Where a test needs stored values it seeds them before the
 * load, because the scene takes its levels and gems from the store as it comes up. A price starts
 * at 100 and doubles with each level, up to INT_MAX. A refused purchase must leave the stored
 * values and the shown texts alone. The tap that starts the match and the bare price function have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "common/StoredKeys.h"
#include "economy/EconomyScene.h"
#include "economy/ShopSystem.h"
#include "host/DataFolderScratch.h"
#include "host/base/DevLogCapture.h"
#include "host/store/Store.h"
#include "match/MatchScene.h"

namespace {

using economy_scene::EconomyTest;
using match_scene::MatchTest;

// The half second is counted in frames: after framesPerSecond / 2 - 1 of them the leaderboard must
// be untouched, and the one frame after that must fill it. The marker text makes the first write
// visible.
TEST_F(MatchTest, TapToStartLeavesTheMenuStartsTheMatchAndHalfASecondLaterTheLeaderboard) {
    load();
    host::GameObject& menu = screen("MainMenu_UI");
    host::GameObject& inMatch = screen("Ingame_UI");
    EXPECT_TRUE(menu.activeSelf());  // shown at every load, though the content left it hidden
    EXPECT_FALSE(inMatch.activeSelf());
    host::Text& firstLine = *leaderboard().texts[0];
    firstLine.text = "authored";

    shop().TapToStart();
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_TRUE(inMatch.activeSelf());
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_EQ(analytics().progressions().size(), 1u);  // the start events went out at the load

    engine.runFrames(framesPerSecond / 2 - 1);
    EXPECT_GT(GameManager::scoreTimer, 0.0f);  // the match already runs
    EXPECT_EQ(firstLine.text, "authored");
    engine.runFrame();
    EXPECT_NE(firstLine.text, "authored");
    EXPECT_EQ(leaderboard().enemyChangeEras.size(), 1u);
}

// No frame runs between the taps, so the first delayed start is still due when the second is asked
// for. Each leaves its own log line within the second, hence 2.
TEST_F(MatchTest, ASecondTapStartsTheLeaderboardAgainAndTheMatchStaysStarted) {
    load();
    host::DevLogCapture log(engine.devLog());
    shop().TapToStart();
    shop().TapToStart();
    engine.runFor(1.0);
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.starts_with("enemy change era length"); }),
              2);
}

// One upgrade as the menu shows it and the store keeps it.
struct Upgrade {
    const char* panel;
    const char* level;
    const char* key;
    void (ShopSystem::*buy)();
};
// The rows feed RefusedPurchase and their keys become test name suffixes, so a key must be unique
// and hold only letters, digits and underscores.
constexpr Upgrade upgrades[] = {{"Upgrade_Speed", "Level_Speed", storedKeys::speed, &ShopSystem::BuySpeed},
                                {"Upgrade_Year", "Level_Year", storedKeys::startYear, &ShopSystem::BuyYear},
                                {"Upgrade_FireRate", "Level_Range", storedKeys::fireRate, &ShopSystem::BuyFireRate}};

TEST_F(EconomyTest, AFreshInstallShowsLevelZeroAndTheBasePriceOnEveryPanel) {
    engine.loadSceneNow(1);
    EXPECT_EQ(shop().speedCost, 1);  // the provisional prices of absent keys, until the first frame
    EXPECT_EQ(shop().yearCost, 1);
    EXPECT_EQ(shop().fireRateCost, 1);
    engine.runFrame();
    for (const Upgrade& upgrade : upgrades) {
        EXPECT_EQ(levelText(upgrade.panel, upgrade.level), "0") << upgrade.panel;
        EXPECT_EQ(priceText(upgrade.panel), "100") << upgrade.panel;
    }
    EXPECT_EQ(shop().speedCost, 100);
    EXPECT_TRUE(scene().find("Canvas")->findChild("MainMenu_UI")->activeSelf());
}

// The price keys hold 7, 8 and 9 and show only before the first frame. That frame replaces them
// with 100 doubled once per stored level: level 1 gives 200, level 2 gives 400 and level 4 gives
// 1600.
TEST_F(EconomyTest, PricesAfterARestartFollowTheStoredLevelsNotThePriceKeys) {
    store().setInt(storedKeys::speed, 1);
    store().setInt(storedKeys::startYear, 2);
    store().setInt(storedKeys::fireRate, 4);
    store().setInt(storedKeys::speedCost, 7);
    store().setInt(storedKeys::yearCost, 8);
    store().setInt(storedKeys::fireRateCost, 9);
    engine.loadSceneNow(1);
    EXPECT_EQ(shop().speedCost, 7);
    EXPECT_EQ(shop().yearCost, 8);
    EXPECT_EQ(shop().fireRateCost, 9);
    engine.runFrame();
    EXPECT_EQ(levelText("Upgrade_Speed", "Level_Speed"), "1");
    EXPECT_EQ(priceText("Upgrade_Speed"), "200");
    EXPECT_EQ(levelText("Upgrade_Year", "Level_Year"), "2");
    EXPECT_EQ(priceText("Upgrade_Year"), "400");
    EXPECT_EQ(levelText("Upgrade_FireRate", "Level_Range"), "4");
    EXPECT_EQ(priceText("Upgrade_FireRate"), "1600");
    EXPECT_EQ(shop().fireRateCost, 1600);
}

TEST_F(EconomyTest, ExactlyEnoughGemsBuySpeedOnceAndTheNextTryIsRefused) {
    store().setInt(storedKeys::yearPoints, 100);
    load();
    shop().BuySpeed();
    EXPECT_EQ(stored(storedKeys::yearPoints), 0);
    EXPECT_EQ(gemCountText(), "0");
    EXPECT_EQ(stored(storedKeys::speed), 1);
    EXPECT_EQ(controller().SpeedUpgrade(), 1);
    EXPECT_EQ(levelText("Upgrade_Speed", "Level_Speed"), "1");
    EXPECT_EQ(priceText("Upgrade_Speed"), "200");

    // Captured only now, so the refusal line cannot come from the first purchase. The wallet holds
    // 0 and the next level costs 200.
    host::DevLogCapture log(engine.devLog());
    shop().BuySpeed();
    EXPECT_TRUE(log.contains("GECERSIZ"));
    EXPECT_EQ(stored(storedKeys::yearPoints), 0);
    EXPECT_EQ(stored(storedKeys::speed), 1);
    EXPECT_EQ(priceText("Upgrade_Speed"), "200");
}

// The bought years show at once and are credited as gems, which the scene's gem count includes.
TEST_F(EconomyTest, AStartYearLevelAt400From1000GemsLeaves610AndTenMoreYears) {
    // Level 2 costs 100 * 4 = 400, and the ten bought years come back as 10 gems: 1000 - 400 + 10
    // = 610. The year shown before is 100 plus 10 for each of the 2 levels.
    store().setInt(storedKeys::yearPoints, 1000);
    store().setInt(storedKeys::startYear, 2);
    load();
    ASSERT_EQ(yearText(), "120");
    shop().BuyYear();
    EXPECT_EQ(stored(storedKeys::yearPoints), 610);
    EXPECT_EQ(gemCountText(), "610");
    EXPECT_EQ(yearText(), "130");
    EXPECT_EQ(wallet().levelPoints, 10);
    EXPECT_EQ(stored(storedKeys::startYear), 3);
    EXPECT_EQ(levelText("Upgrade_Year", "Level_Year"), "3");
    EXPECT_EQ(priceText("Upgrade_Year"), "800");
}

TEST_F(EconomyTest, AFireRateLevelShortensTheAttackIntervalAtOnce) {
    store().setInt(storedKeys::yearPoints, 100);
    load();
    ASSERT_FLOAT_EQ(detector().clock.timerToAttack, 3.0f);
    shop().BuyFireRate();
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 2.7f);
    EXPECT_EQ(stored(storedKeys::fireRate), 1);
    EXPECT_EQ(levelText("Upgrade_FireRate", "Level_Range"), "1");
    EXPECT_EQ(priceText("Upgrade_FireRate"), "200");
}

class RefusedPurchase : public EconomyTest, public ::testing::WithParamInterface<Upgrade> {};

// 99 gems against a price of 100. Each upgrade is checked against the effects of all three, so a
// refusal that still credited years, raised the speed or shortened the interval would show,
// whichever method was called.
TEST_P(RefusedPurchase, OneGemShortChangesNothing) {
    const Upgrade& upgrade = GetParam();
    store().setInt(storedKeys::yearPoints, 99);
    load();
    host::DevLogCapture log(engine.devLog());
    (shop().*upgrade.buy)();
    EXPECT_TRUE(log.contains("GECERSIZ"));
    EXPECT_EQ(stored(storedKeys::yearPoints), 99);
    EXPECT_EQ(gemCountText(), "99");
    EXPECT_EQ(wallet().levelPoints, 0);
    // The key must stay absent; storing a level of 0 would already be a change.
    EXPECT_FALSE(store().hasKey(upgrade.key));
    EXPECT_EQ(levelText(upgrade.panel, upgrade.level), "0");
    EXPECT_EQ(priceText(upgrade.panel), "100");
    EXPECT_EQ(yearText(), "100");
    EXPECT_EQ(controller().SpeedUpgrade(), 0);
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, RefusedPurchase, ::testing::ValuesIn(upgrades),
                         [](const auto& test) { return std::string(test.param.key); });

// Stored levels the shop cannot reach, from a damaged or edited store, are read as 0 or as the highest level (31).
TEST_F(EconomyTest, StoredLevelsOutOfRangeAreReadAsTheShopCanReachThem) {
    // -5 reads as 0, so the next purchase costs 100 and stores 0 + 1 = 1, not -4.
    store().setInt(storedKeys::yearPoints, 100);
    store().setInt(storedKeys::speed, -5);
    store().setInt(storedKeys::fireRate, 1000);
    load();
    EXPECT_EQ(levelText("Upgrade_Speed", "Level_Speed"), "0");
    EXPECT_EQ(priceText("Upgrade_Speed"), "100");
    EXPECT_EQ(controller().SpeedUpgrade(), 0);
    EXPECT_EQ(levelText("Upgrade_FireRate", "Level_Range"), "31");
    shop().BuySpeed();
    EXPECT_EQ(stored(storedKeys::speed), 1);
    EXPECT_EQ(stored(storedKeys::yearPoints), 0);
}

// The payment, the new level and the 10 gems for the 10 years all reach the file.
TEST_F(EconomyTest, AStartYearPurchaseSavesThePaymentTheLevelAndTheGemsTogether) {
    DataFolderScratch folder;
    const std::string file = folder.file("store.sqlite");
    // Must come before the seeding and the load, or the gems would go to the store that is
    // replaced here.
    engine.services().store = std::make_unique<host::Store>(file);
    store().setInt(storedKeys::yearPoints, 1000);
    load();
    shop().BuyYear();
    engine.services().store.reset();  // closes the file, so that it can be opened again
    const host::Store reopened(file);
    // Read through a second store, so the number comes from the file: 1000 - 100 + 10 = 910.
    EXPECT_EQ(reopened.getInt(storedKeys::yearPoints, 0), 910);
    EXPECT_EQ(reopened.getInt(storedKeys::startYear, 0), 1);
}

TEST(ShopPrices, DoublePerLevelAndStayAtTheTopOfTheIntRange) {
    struct Case {
        int level;
        int basePrice;
        int price;
    };
    // 100 * 2^24 = 1677721600 still fits an int, while 2^25 would give 3355443200 and is held at
    // INT_MAX. With a base of 1 the edge lies between 2^30 and 2^31. The level INT_MAX shows that
    // a level far beyond any valid shift count is accepted too.
    const Case cases[] = {{0, 100, 100},           {1, 100, 200},       {4, 100, 1600},
                          {24, 100, 1677721600},   {25, 100, INT_MAX},  {31, 100, INT_MAX},
                          {INT_MAX, 100, INT_MAX}, {30, 1, 1073741824}, {31, 1, INT_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopSystem::PriceOfLevel(c.level, c.basePrice), c.price) << c.level << " x " << c.basePrice;
}

// A full wallet still buys a level priced at the top of the range; a level that cannot grow is not for sale.
TEST_F(EconomyTest, PurchasesAtTheTopOfTheRangeNeitherWrapNorOverflow) {
    // Level 30 would cost 100 * 2^30, so its price is held at INT_MAX, exactly what the wallet
    // holds. Paying leaves 0 and reaches level 31, the last one.
    store().setInt(storedKeys::yearPoints, INT_MAX);
    store().setInt(storedKeys::speed, 30);
    store().setInt(storedKeys::fireRate, INT_MAX);
    load();
    EXPECT_EQ(priceText("Upgrade_Speed"), std::to_string(INT_MAX));
    shop().BuySpeed();
    EXPECT_EQ(stored(storedKeys::yearPoints), 0);
    EXPECT_EQ(stored(storedKeys::speed), 31);

    // Refilled so that a lack of gems cannot explain the refusal: the fire rate already counts as
    // level 31. Its stored INT_MAX is left as it is, not rewritten to 31.
    store().setInt(storedKeys::yearPoints, INT_MAX);
    host::DevLogCapture log(engine.devLog());
    shop().BuyFireRate();
    EXPECT_TRUE(log.contains("GECERSIZ"));
    EXPECT_EQ(stored(storedKeys::yearPoints), INT_MAX);
    EXPECT_EQ(stored(storedKeys::fireRate), INT_MAX);
}

}  // namespace
