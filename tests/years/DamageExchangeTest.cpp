/*
 * Follows single hits between crowds through the year values, live points, bars, year texts and
 * stored gems. A test first fills the layout or the store, then calls load(), which builds the
 * match from them, and then calls a damage method on the attacker's year with the victim's year as
 * argument. The attacker gains years, while the victim loses live points and keeps its year.
 */
#include <gtest/gtest.h>

#include <utility>

#include "common/StoredKeys.h"
#include "common/YearMath.h"
#include "match/MatchScene.h"

namespace {

using match_scene::MatchTest;

constexpr int rivalStartPoints = 1000;

// One hit by the player: the year before it, whether the power-up is on, and the years it should
// gain.
struct PlayerHitCase {
    float year;
    bool powerUp;
    float gain;
};

class PlayerHitTest : public MatchTest, public ::testing::WithParamInterface<PlayerHitCase> {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Must be in place before load(). The rival's year is left at its default, which is the
        // 100 checked after the hit.
        layout.rivals = {{.livePoints = rivalStartPoints}};
    }
};

TEST_P(PlayerHitTest, TheGainRaisesThePlayerTakesRivalPointsAndIsCreditedAsGems) {
    const PlayerHitCase& c = GetParam();
    load();
    playerYear().playerYearValue = c.year;
    playerYear().hasPowerUp = c.powerUp;
    playerYear().DamageCalculation(rivalYear(0));

    const int gain = truncateToInt(c.gain);
    EXPECT_EQ(playerYear().playerYearValue, c.year + c.gain);
    EXPECT_EQ(scene().find("Health/Player Year Text")->getComponent<host::Text>()->text, formatYear(c.year + c.gain));
    EXPECT_EQ(rivalPoints(0).livePoints, rivalStartPoints - gain);
    EXPECT_EQ(rivalYear(0).enemyYearValue, 100.0f);
    // Nothing was stored before the hit, so the stored total equals this one gain.
    EXPECT_EQ(store().getInt(storedKeys::yearPoints, 0), gain);
    EXPECT_EQ(wallet().levelPoints, gain);
    EXPECT_EQ(rivalBar(0).lastHitSource.get(), &playerObject());
    EXPECT_FLOAT_EQ(rivalBarValue(0), static_cast<float>(rivalStartPoints - gain) / rivalStartPoints);
}

// The gain is a flat 50 below year 500 and a tenth of the year from there on; the power-up doubles
// it, so 499 gives 100. Halves round to the even number: 1225 gives 122.5 and so 122, while 1235
// gives 123.5 and so 124.
INSTANTIATE_TEST_SUITE_P(Years, PlayerHitTest,
                         ::testing::Values(PlayerHitCase{100, false, 50}, PlayerHitCase{499, true, 100},
                                           PlayerHitCase{500, false, 50}, PlayerHitCase{500, true, 100},
                                           PlayerHitCase{1225, false, 122}, PlayerHitCase{1234, false, 123},
                                           PlayerHitCase{1235, false, 124}));

TEST_F(MatchTest, ARivalHittingARivalGainsItsOwnRateButTakesTheFlatAmount) {
    // The attacker's year of 800 earns it a tenth, 80, but the victim loses the flat 50: 500
    // becomes 450, a bar of 0.9.
    layout.rivals = {{.livePoints = 500, .year = 800}, {.livePoints = 500}};
    load();
    rivalYear(0).DamageCalculationOnAnotherEnemy(rivalYear(1));
    EXPECT_EQ(rivalYear(0).enemyYearValue, 880.0f);
    EXPECT_EQ(rivalYear(0).tempValue, 80.0f);
    EXPECT_EQ(rival(0).find("EnemyCanvas/Enemy Year Text")->getComponent<host::Text>()->text, "880");
    EXPECT_EQ(rivalPoints(1).livePoints, 450);
    EXPECT_EQ(rivalYear(1).enemyYearValue, 100.0f);
    EXPECT_EQ(rivalBar(1).lastHitSource.get(), &rival(0));
    EXPECT_FLOAT_EQ(rivalBarValue(1), 0.9f);
}

TEST_F(MatchTest, ARivalHittingThePlayerLeavesThePlayersYear) {
    layout.playerLivePoints = 200;
    load();
    rivalYear(0).DamageCalculation(playerYear());
    EXPECT_EQ(playerPoints().livePoints, 150);
    EXPECT_FLOAT_EQ(playerBar(), 0.75f);
    EXPECT_EQ(rivalYear(0).enemyYearValue, 150.0f);
    EXPECT_EQ(playerYear().playerYearValue, 100.0f);
    // Hits by a rival earn the player no gems.
    EXPECT_EQ(store().getInt(storedKeys::yearPoints, 0), 0);
}

TEST_F(MatchTest, BoughtStartYearLevelsRaiseTheStartYear) {
    // Each level adds 10 years to the base of 100, so level 3 starts at 130; a negative level
    // counts as none.
    for (const auto& [level, year] : {std::pair{0, 100.0f}, std::pair{3, 130.0f}, std::pair{-3, 100.0f}}) {
        store().setInt(storedKeys::startYear, level);
        load();
        EXPECT_EQ(playerYear().playerYearValue, year) << "level " << level;
        EXPECT_EQ(scene().find("Health/Player Year Text")->getComponent<host::Text>()->text, formatYear(year));
    }
}

}  // namespace
