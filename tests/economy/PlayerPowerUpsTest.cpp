/*
 * Runs the boosts a pickup gives the player through their whole life. A test loads the scene,
 * starts the match, takes a pickup and then counts frames to the exact one where the effect and
 * its timer bar end. Speed and fire rate are also run together, the year pickup is checked as an
 * instant gift, and a boost taken before the match must keep its full time.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "economy/EconomyScene.h"
#include "economy/PlayerPowerUps.h"
#include "economy/PowerUpPickup.h"

namespace {

using economy_scene::EconomyTest;

constexpr int framesPerDuration = 15 * EconomyTest::framesPerSecond;  // the default 15 s of a timed boost

// One timed boost: its pickup type, its bar and whether its effect is on.
struct TimedBoost {
    const char* name;
    int type;
    const char* bar;
    bool (*isOn)(const PlayerYear& year, const EnemyDetect& detector);
};

// Each effect is read where the game uses it: speed goes from 10 to 15, the damage boost sets a
// flag, and the time between attacks halves from 3 to 1.5.
const TimedBoost timedBoosts[] = {
    {"Speed", PowerUpPickup::speedType, "SpeedTimer_Fill",
     [](const PlayerYear&, const EnemyDetect&) { return PlayerController::speed == 15.0f; }},
    {"Damage", PowerUpPickup::damageType, "DamageTimer_Fill",
     [](const PlayerYear& year, const EnemyDetect&) { return year.hasPowerUp; }},
    {"FireRate", PowerUpPickup::fireRateType, "FireRateTimer_Fill",
     [](const PlayerYear&, const EnemyDetect& detector) { return detector.clock.timerToAttack == 1.5f; }},
};

class TimedBoostTest : public EconomyTest, public ::testing::WithParamInterface<TimedBoost> {
protected:
    bool isOn() { return GetParam().isOn(playerYear(), detector()); }
};

TEST_P(TimedBoostTest, ItsBarDrainsFromOneThroughAHalfAndHidesWhenTheBoostEnds) {
    const TimedBoost& boost = GetParam();
    load();
    startMatch();
    ASSERT_FALSE(isOn());
    take(boost.type);
    EXPECT_TRUE(isOn());
    EXPECT_EQ(fill(boost.bar), 1.0f);
    // Half of 960 frames. A frame of 1/64 s has an exact binary value, so the sum has no rounding
    // error and the fill can be compared exactly with 0.5.
    engine.runFrames(framesPerDuration / 2);
    EXPECT_TRUE(timerBar(boost.bar).activeSelf());
    EXPECT_EQ(fill(boost.bar), 0.5f);
    // This makes 959 frames, the last one with the boost on; the single frame after it ends the
    // boost.
    engine.runFrames(framesPerDuration / 2 - 1);
    EXPECT_TRUE(isOn());
    EXPECT_TRUE(timerBar(boost.bar).activeSelf());
    engine.runFrame();
    EXPECT_FALSE(isOn());
    EXPECT_FALSE(timerBar(boost.bar).activeSelf());
    // The hidden bar is full again, ready for the next boost.
    EXPECT_EQ(fill(boost.bar), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Boosts, TimedBoostTest, ::testing::ValuesIn(timedBoosts),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EconomyTest, ASecondSpeedPickupRestartsTheBoostWithoutAddingTwice) {
    load();
    startMatch();
    take(PowerUpPickup::speedType);
    engine.runFrames(10 * framesPerSecond);
    // The first boost still has 5 s left here. Without a restart it would end after 320 more
    // frames, long before the 959 checked below, and adding twice would give a speed of 20.
    take(PowerUpPickup::speedType);
    EXPECT_EQ(PlayerController::speed, 15.0f);
    engine.runFrames(framesPerDuration - 1);
    EXPECT_EQ(PlayerController::speed, 15.0f);
    engine.runFrame();
    EXPECT_EQ(PlayerController::speed, 10.0f);
}

TEST_F(EconomyTest, SpeedAndFireRateBoostsRunSideBySideAndEndApart) {
    load();
    startMatch();
    take(PowerUpPickup::speedType);
    engine.runFrames(5 * framesPerSecond);
    take(PowerUpPickup::fireRateType);
    EXPECT_EQ(PlayerController::speed, 15.0f);
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 1.5f);
    // Speed has now run 5 + 10 = 15 s and ends, while fire rate has used 10 of its 15 s, leaving a
    // third of its bar.
    engine.runFrames(10 * framesPerSecond);
    EXPECT_EQ(PlayerController::speed, 10.0f);
    EXPECT_FALSE(timerBar("SpeedTimer_Fill").activeSelf());
    EXPECT_TRUE(timerBar("FireRateTimer_Fill").activeSelf());
    EXPECT_FLOAT_EQ(fill("FireRateTimer_Fill"), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 1.5f);
    engine.runFrames(5 * framesPerSecond);
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 3.0f);
    EXPECT_FALSE(timerBar("FireRateTimer_Fill").activeSelf());
}

TEST_F(EconomyTest, TheYearPickupGivesFiftyYearsAndFiftyGemsAtOnceWithoutABar) {
    load();
    startMatch();
    take(PowerUpPickup::yearType);
    EXPECT_EQ(yearText(), "150");
    // stored() gives -1 for a missing key, so 50 shows that the gems were really saved.
    EXPECT_EQ(stored(storedKeys::yearPoints), 50);
    EXPECT_EQ(gemCountText(), "50");
    EXPECT_EQ(wallet().levelPoints, 50);
    engine.runFor(1.0);
    for (const char* bar : economy_scene::timerBars) EXPECT_FALSE(timerBar(bar).activeSelf()) << bar;
}

// In the menu a pickup still gives its boost, but its clock does not run.
TEST_F(EconomyTest, BeforeTheMatchStartsTheBoostsClocksStandStill) {
    load();
    take(PowerUpPickup::speedType);
    // Longer than the 15 s boost, so a running clock would have ended it.
    engine.runFor(20.0);
    EXPECT_EQ(PlayerController::speed, 15.0f);
    EXPECT_EQ(powerUps().ts, 0.0f);
    EXPECT_FALSE(timerBar("SpeedTimer_Fill").activeSelf());
    startMatch();
    // The full 960 frames are still needed, so none of the 20 s in the menu was counted.
    engine.runFrames(framesPerDuration);
    EXPECT_EQ(PlayerController::speed, 10.0f);
}

}  // namespace
