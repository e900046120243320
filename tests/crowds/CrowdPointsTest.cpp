/*
 * Checks the arithmetic that ties live points, member counts and health bars together, for the
 * player and for rivals. Most tests set the layout, call load() to build the match, then change
 * points directly and trigger one operation. The member count is taken from the points at load, so
 * later writes to livePoints leave it alone; the bound and bar cases depend on that. The last test
 * does without the match and builds a lone rival bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "host/base/DevLogCapture.h"
#include "match/MatchScene.h"

namespace {

using match_scene::MatchTest;

// Counts whole lines equal to the text; a line that merely contains it doesn't count.
int countLines(const host::DevLogCapture& log, const std::string& line) {
    return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), line));
}

TEST_F(MatchTest, EachAllyAddsAMemberAndAHundredPointsUpTo3800) {
    // From 3700 the first ally reaches 3800 and the other two add no points, while the members
    // stay at 37. The log line and the effect still come three times, so they don't depend on a
    // gain.
    for (const auto& [start, points, members] : {std::tuple{200, 500, 5}, std::tuple{3700, 3800, 37}}) {
        layout.playerLivePoints = start;
        load();
        GameManager::isGameStarted = true;
        host::DevLogCapture log(engine.devLog());
        for (int ally = 0; ally < 3; ++ally) playerPoints().AddAlly();
        EXPECT_EQ(playerPoints().livePoints, points) << "from " << start;
        EXPECT_EQ(playerMembers(), members) << "from " << start;
        EXPECT_EQ(countLines(log, "ally taken"), 3);
        EXPECT_EQ(playerObject().find("Effect")->getComponent<host::ParticleEffect>()->playCount(), 3);
        EXPECT_FLOAT_EQ(playerBar(), 1.0f);
    }
}

struct AbsorbCase {
    int livePoints;
    int people;
    int expected;
};

class AbsorbBoundsTest : public MatchTest, public ::testing::WithParamInterface<AbsorbCase> {};

TEST_P(AbsorbBoundsTest, AbsorbedPeopleAddAHundredEachWithinTheBounds) {
    const AbsorbCase& c = GetParam();
    load();
    playerPoints().livePoints = c.livePoints;
    playerPoints().AddHealthAndPeople(c.people);
    EXPECT_EQ(playerPoints().livePoints, c.expected);
    // The loaded crowd has one member, and overwriting livePoints doesn't change that, hence 1 +
    // people whatever the points are.
    EXPECT_EQ(playerMembers(), 1 + c.people);

    // Records the player as the last hitter, so that there is something to forget after the
    // absorption.
    rivalBar(0).SliderCalculate(&playerObject());
    rivalPoints(0).livePoints = c.livePoints;
    rivalPoints(0).AddHealthAndPeople(c.people);
    EXPECT_EQ(rivalPoints(0).livePoints, c.expected);
    EXPECT_EQ(rivalMembers(0), 1 + c.people);
    EXPECT_FALSE(rivalBar(0).lastHitSource);  // the absorbing rival forgets its last hitter
}

// Points stay within -10000 and 99999999: 99999900 + 500 is cut to the upper bound, and -10500 +
// 200 = -10300 is raised to the lower one.
INSTANTIATE_TEST_SUITE_P(Bounds, AbsorbBoundsTest,
                         ::testing::Values(AbsorbCase{100, 4, 500}, AbsorbCase{99999900, 5, 99999999},
                                           AbsorbCase{-20000, 0, -10000}, AbsorbCase{-10500, 2, -10000}));

TEST_F(MatchTest, AnAbsorptionBeyondTheIntRangeStopsAtTheUpperBound) {
    load();
    playerPoints().livePoints = 99999000;
    // In 32 bits the product would wrap to a negative number and end at the lower bound, so the
    // sum has to be formed in a wider type before it is clamped.
    playerPoints().AddHealthAndPeople(30'000'000);  // 3 000 000 000 points: more than an int holds
    EXPECT_EQ(playerPoints().livePoints, 99999999);
    EXPECT_EQ(playerMembers(), 37);
}

struct BarCase {
    int startPoints;  // sets the member count at the first frame
    int pointsNow;
    float expected;
};

class BarValueTest : public MatchTest, public ::testing::WithParamInterface<BarCase> {};

// The bar is points / (members * 100), cut to 1: with 5 members, 400 points give 400 / 500 = 0.8.
// With no member the divisor would be 0, so the bar is full if points are left and empty
// otherwise.
TEST_P(BarValueTest, BarsShowLivePointsOverTheShownMembersWorth) {
    const BarCase& c = GetParam();
    layout.playerLivePoints = c.startPoints;
    layout.rivals = {{.livePoints = c.startPoints}};
    load();
    playerPoints().livePoints = c.pointsNow;
    scene().findObjectOfType<HealthBar>()->SliderCalculate();
    rivalPoints(0).livePoints = c.pointsNow;
    rivalBar(0).SliderCalculate(nullptr);
    EXPECT_FLOAT_EQ(playerBar(), c.expected);
    EXPECT_FLOAT_EQ(rivalBarValue(0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, BarValueTest,
                         ::testing::Values(BarCase{500, 400, 0.8f}, BarCase{500, 500, 1.0f},
                                           BarCase{5000, 5000, 1.0f},  // more than 37 members' worth: full
                                           BarCase{3800, 3800, 1.0f},
                                           BarCase{50, 50, 1.0f},  // no member shown, points left: full
                                           BarCase{50, 0, 0.0f}));

TEST(EnemyHealthBarAloneTest, ARivalWithoutLeaderboardSaysSo) {
    host::Engine engine;
    // The capture must exist before the component is added, since the line is expected without
    // running a frame.
    host::DevLogCapture log(engine.devLog());
    engine.scene().createObject("Rival").addComponent<EnemyHealthBar>();
    EXPECT_TRUE(log.contains("LEADERBOARD YOK"));
}

}  // namespace
