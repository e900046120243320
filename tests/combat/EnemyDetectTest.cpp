/*
 * Checks the detector's attack cycle by stepping frames and reading its clock and its side
 * effects. A strike comes when the match is running, a target is set and the clock has reached the
 * interval; the clock then returns to 0, the feedback follows, and a quarter of the interval after
 * the strike the effect lands and drops the target. An entry sets a target at once, while a stay
 * contact does so only when the cool-down has nearly run out. Contacts are mostly reported by
 * hand, and the last test gets them from real physics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DetectorScene.h"
#include "common/StoredKeys.h"
#include "host/physics/Rigidbody.h"
#include "host/store/Store.h"

namespace {

using detector_scene::DetectorSceneTest;
using detector_scene::frameTime;
using detector_scene::rivalLivePoints;

// The inverse of frameTime, so n times this many frames last exactly n seconds.
constexpr int framesPerSecond = 64;
constexpr float startYear = 100.0f;
// One hit on a rival moves this amount three ways: off the rival's points, onto the player's year
// and into the wallet.
constexpr float flatGain = 50.0f;

class EnemyDetectTest : public DetectorSceneTest {
protected:
    // Builds the scene, starts the match and lets a rival walk in.
    host::GameObject& startFightWithRival() {
        // The interval clock is full after build(), so the first frame after this function strikes
        // without waiting. The single entry is enough to hold the target until the effect drops
        // it.
        build();
        startMatch();
        host::GameObject& rival = addRival("Rival");
        enter(rival);
        return rival;
    }
};

// Timeline with the defaults: strike at once, feedback 0.125 s and effect 0.75 s later, target re-taken by a
// stay contact about 0.1 s before the next strike, which comes exactly 3 s of frame time after the first.
TEST_F(EnemyDetectTest, AnUninterruptedFightStrikesEveryIntervalWithFeedbackAndEffectAtTheirShares) {
    host::GameObject& rival = startFightWithRival();
    engine.runFrame();
    const double struckAt = now();
    // The clock reads exactly 0 only on the frame of a strike, which is how the loops below
    // recognise one.
    EXPECT_EQ(detector->clock.timeInTrigger, 0.0f);
    EXPECT_TRUE(haptics().played().empty());

    double feedbackAt = -1, effectAt = -1, retakenAt = -1, secondStrikeAt = -1;
    int membersThrown = 0;
    for (int frame = 0; frame < 3 * framesPerSecond && secondStrikeAt < 0; ++frame) {
        runWithStays(1, {&rival});
        // Read after about one second: the throws of the first strike are out by then, and the
        // second strike, which would add to the count, is still two seconds away.
        if (frame == framesPerSecond) membersThrown = fireTriggers();
        if (feedbackAt < 0 && !haptics().played().empty()) feedbackAt = now();
        if (effectAt < 0 && livePointsOf(rival) < rivalLivePoints) effectAt = now();
        // The target set by the entry stays until the effect, so without the effectAt condition
        // the old target would pass for the re-taken one.
        if (effectAt >= 0 && retakenAt < 0 && detector->enemyYear) retakenAt = now();
        if (effectAt >= 0 && detector->clock.timeInTrigger == 0.0f) secondStrikeAt = now();
    }
    EXPECT_DOUBLE_EQ(feedbackAt - struckAt, 0.125);
    EXPECT_DOUBLE_EQ(effectAt - struckAt, 0.75);
    EXPECT_NEAR(retakenAt - struckAt, 2.9, 2 * frameTime);
    EXPECT_DOUBLE_EQ(secondStrikeAt - struckAt, 3.0);
    EXPECT_EQ(membersThrown, memberSlotCount);

    // The loop stops on the frame of the second strike, before its feedback and effect, so
    // everything below counts a single strike.
    EXPECT_EQ(haptics().played(), (std::vector<host::HapticPreset>{host::HapticPreset::LightImpact}));
    EXPECT_EQ(cameraSounds(), (std::vector<std::string>{"throw"}));
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - static_cast<int>(flatGain));
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, startYear + flatGain);
    EXPECT_EQ(wallet->levelPoints, static_cast<int>(flatGain));
}

// Each level takes a tenth off the interval: level 2 gives 3 * 0.9 * 0.9 = 2.43 s, and level 31
// gives 3 * 0.9^31, about 0.1145 s.
struct IntervalCase {
    int fireRateLevel;
    float interval;
};

class EnemyDetectIntervalTest : public DetectorSceneTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(EnemyDetectIntervalTest, TheIntervalShrinksWithTheFireRateLevelAndHalvesUnderTheBoost) {
    const IntervalCase c = GetParam();
    // The level must be in the store before build(), because the interval is already worked out
    // when build() returns.
    engine.store().setInt(storedKeys::fireRate, c.fireRateLevel);
    build();
    EXPECT_FLOAT_EQ(detector->clock.timerToAttack, c.interval);
    EXPECT_FLOAT_EQ(detector->clock.timeInTrigger, c.interval);
    detector->tempTimerToAttackCoeff = 0.5f;
    // Works the interval out anew from the level and the coefficient, so the boost halves the
    // level's own interval: 2.7 s becomes 1.35 s.
    detector->CalculateTimer();
    EXPECT_FLOAT_EQ(detector->clock.timerToAttack, c.interval * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FireRateLevels, EnemyDetectIntervalTest,
                         ::testing::Values(IntervalCase{0, 3.0f}, IntervalCase{1, 2.7f}, IntervalCase{2, 2.43f},
                                           IntervalCase{5, 1.77147f},
                                           // stored levels the shop cannot reach: read as 0 and as its highest, 31
                                           IntervalCase{-3, 3.0f}, IntervalCase{1000, 0.11445604f}));

TEST_F(EnemyDetectTest, TheEffectLandsAQuarterOfTheIntervalAfterTheStrike) {
    engine.store().setInt(storedKeys::fireRate, 5);
    host::GameObject& rival = startFightWithRival();
    detector->tempTimerToAttackCoeff = 0.5f;
    detector->CalculateTimer();
    engine.runFrame();
    const double struckAt = now();
    while (livePointsOf(rival) == rivalLivePoints) engine.runFrame();
    // Level 5 under the boost gives 1.77147 * 0.5 = 0.885735 s, a quarter of which is 0.2214337 s.
    // The effect can land only on a whole frame, here the 15th at 0.234375 s, hence the allowance
    // of one frame.
    EXPECT_GE(now() - struckAt, 0.2214337 - 1e-6);
    EXPECT_LT(now() - struckAt, 0.2214337 + frameTime);
}

// A purchase or a boost mid-interval: the running interval is measured against the new one from the next frame.
TEST_F(EnemyDetectTest, ANewIntervalAppliesToTheIntervalAlreadyRunning) {
    host::GameObject& rival = startFightWithRival();
    engine.runFrame();
    const double struckAt = now();
    engine.runFor(1.0);
    detector->tempTimerToAttackCoeff = 0.5f;
    detector->CalculateTimer();
    // An entry does not wait for the cool-down. The clock stands at 1 s here, short of the new
    // interval of 1.5 s, so the strike is due half a second later.
    enter(rival);  // walks in again after the effect dropped it
    while (detector->clock.timeInTrigger != 0.0f) engine.runFrame();
    EXPECT_DOUBLE_EQ(now() - struckAt, 1.5);
}

TEST_F(EnemyDetectTest, ARivalIsFoughtBeforeACampObjectWhichWaitsForACycleWithoutRival) {
    host::GameObject& rival = startFightWithRival();
    host::GameObject& camp = addCamp("Tent", false);
    enter(camp);
    // The strike at 9 s lands at 9.75 s, still inside these 10 s, so the rival is down to 1000 - 4
    // * 50 = 800.
    runWithStays(10 * framesPerSecond, {&rival, &camp});
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - 4 * static_cast<int>(flatGain));  // at 0, 3, 6 and 9 s
    EXPECT_FALSE(camp.getComponent<Destructable>()->isDestroyed);

    leave(rival);
    runWithStays(2 * framesPerSecond + framesPerSecond / 2, {&camp});  // up to 12.5 s: the strike at 12 s is under way
    EXPECT_FALSE(camp.getComponent<Destructable>()->isDestroyed);
    // The strike at 12 s lands at 12.75 s, between the 12.5 s reached above and the 13 s reached
    // here.
    runWithStays(framesPerSecond / 2, {&camp});
    EXPECT_TRUE(camp.getComponent<Destructable>()->isDestroyed);
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - 4 * static_cast<int>(flatGain));
}

// The later entry is the target; any rival leaving drops it; a staying rival is re-taken only once the cool-down
// is down to 0.1 s, and of two staying rivals the first reported wins.
TEST_F(EnemyDetectTest, TwoRivalsTheLaterEntryLeavingDropsAndTheStayCoolDown) {
    build();
    host::GameObject& first = addRival("First");
    host::GameObject& second = addRival("Second");
    enter(first);
    enter(second);
    EXPECT_EQ(detector->enemyYear, host::Ref<EnemyYear>(second.getComponent<EnemyYear>()));
    leave(first);
    EXPECT_FALSE(detector->enemyYear);
    stay(second);
    EXPECT_FALSE(detector->enemyYear);  // the cool-down starts at 1 s

    // The cool-down stands still until the match starts, so the 0.9 s it needs to fall from 1 s to
    // 0.1 s count from here.
    startMatch();
    double retakenAt = -1;
    const double startedAt = now();
    while (retakenAt < 0) {
        runWithStays(1, {&first, &second});
        // The interval clock is already full, so the strike comes with the re-taking, and a clock
        // at 0 shows that a target was found.
        if (livePointsOf(first) < rivalLivePoints || detector->clock.timeInTrigger == 0.0f) retakenAt = now();
    }
    EXPECT_NEAR(retakenAt - startedAt, 0.9, 2 * frameTime);
    EXPECT_EQ(detector->enemyYear, host::Ref<EnemyYear>(first.getComponent<EnemyYear>()));
    // One second covers the effect at 0.75 s and ends long before the next strike, so the first
    // rival is hit once.
    runWithStays(framesPerSecond, {&first, &second});
    EXPECT_EQ(livePointsOf(first), rivalLivePoints - static_cast<int>(flatGain));
    EXPECT_EQ(livePointsOf(second), rivalLivePoints);
}

TEST_F(EnemyDetectTest, ARivalDestroyedDuringTheWaitTakesNoDamageAndGivesNoYears) {
    host::GameObject& rival = startFightWithRival();
    engine.runFrame();
    engine.runFor(0.25);
    // The strike is 0.25 s old and its effect is due at 0.75 s, so the effect runs when its rival
    // no longer exists.
    engine.scene().destroy(rival);
    engine.runFor(1.0);
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, startYear);
    EXPECT_EQ(wallet->levelPoints, 0);
    EXPECT_FALSE(detector->enemyYear);
    engine.runFor(3.0);  // nothing left to strike
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, startYear);
}

TEST_F(EnemyDetectTest, AnAllyCampStillBreaksAndGivesThreeAlliesAfterTheCrowdWalksAway) {
    build();
    startMatch();
    host::GameObject& camp = addCamp("Camp", true);
    enter(camp);
    engine.runFrame();
    // Plays from before the strike are subtracted, so only those for the new allies count.
    const int effectsBefore = recruitEffect->playCount();
    engine.runFor(0.25);
    // Leaving clears the detector's target, but the strike under way still reaches the camp at
    // 0.25 + 0.5 = 0.75 s.
    leave(camp);
    EXPECT_FALSE(detector->destructable);
    engine.runFor(0.5);
    EXPECT_TRUE(camp.getComponent<Destructable>()->isDestroyed);
    // The crowd starts at 100, and each of the three allies adds 100.
    EXPECT_EQ(collectAlly->livePoints, 400);
    EXPECT_EQ(recruitEffect->playCount() - effectsBefore, 3);
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, startYear);
    ASSERT_EQ(soundAudio->history().size(), 1u);
    EXPECT_EQ(soundAudio->history()[0].clip.name, "break");
}

TEST_F(EnemyDetectTest, AYearCampGivesFiftyYearsWithoutGemsAndRefreshesTheTexts) {
    build();
    startMatch();
    // The half year tells the two texts apart: 120.5 + 50 = 170.5 appears in full in the year text
    // and as 170 on the leaderboard.
    playerYear->playerYearValue = 120.5f;
    host::GameObject& camp = addCamp("Dummy", false);
    enter(camp);
    engine.runFrame();
    engine.runFor(0.75);
    EXPECT_TRUE(camp.getComponent<Destructable>()->isDestroyed);
    EXPECT_FALSE(detector->destructable);
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, 170.5f);
    EXPECT_EQ(yearText->text, "170.5");
    EXPECT_EQ(leaderboard->texts[0]->text, "1. 170 (YOU)");
    EXPECT_EQ(wallet->levelPoints, 0);
    EXPECT_EQ(collectAlly->livePoints, 100);
    EXPECT_EQ(soundAudio->history().size(), 1u);
}

TEST_F(EnemyDetectTest, BeforeTheStartContactsSetTargetsButNoTimeRunsAndNothingIsStruck) {
    build();
    host::GameObject& rival = addRival("Rival");
    enter(rival);
    // Long enough for two strikes if time counted; instead the clock and the cool-down keep their
    // starting values of 3 s and 1 s.
    engine.runFor(5.0);
    EXPECT_TRUE(detector->enemyYear);
    EXPECT_FLOAT_EQ(detector->clock.timeInTrigger, 3.0f);
    EXPECT_FLOAT_EQ(detector->clock.detectCooldownTimer, 1.0f);
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints);
    EXPECT_EQ(fireTriggers(), 0);
    EXPECT_TRUE(haptics().played().empty());
}

TEST_F(EnemyDetectTest, AfterTheWinNothingIsStruckButAStrikeUnderWayStillLands) {
    host::GameObject& rival = startFightWithRival();
    engine.runFrame();
    // Set between the strike and its feedback, so both feedback and effect are still to come when
    // the match ends.
    GameManager::isGameFinished = true;
    // Reads 0 right after the strike and must still do so 5 s later, which shows that the clock
    // stops with the win.
    const float interval = detector->clock.timeInTrigger;
    runWithStays(5 * framesPerSecond, {&rival});
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - static_cast<int>(flatGain));
    EXPECT_EQ(detector->clock.timeInTrigger, interval);
    EXPECT_EQ(haptics().played().size(), 1u);
}

struct SoundCase {
    float yearAfterStrike;  // set between the strike and its sound
    const char* clip;
};

class EnemyDetectSoundTest : public DetectorSceneTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(EnemyDetectSoundTest, TheFirearmErasPlayTheShotAndTheEraIsReadWhenTheSoundPlays) {
    build();
    startMatch();
    enter(addRival("Rival"));
    engine.runFrame();
    // The strike was made in year 100, an era that throws, so a shot can only come from reading
    // the year again 0.125 s later.
    playerYear->playerYearValue = GetParam().yearAfterStrike;
    engine.runFor(0.125);
    EXPECT_EQ(cameraSounds(), (std::vector<std::string>{GetParam().clip}));
}

// 1600 and 2100 give the shot; 1200 before them and 2200 after them give the throw.
INSTANTIATE_TEST_SUITE_P(Eras, EnemyDetectSoundTest,
                         ::testing::Values(SoundCase{100.0f, "throw"}, SoundCase{1200.0f, "throw"},
                                           SoundCase{1600.0f, "shot"}, SoundCase{2100.0f, "shot"},
                                           SoundCase{2200.0f, "throw"}));

TEST_F(EnemyDetectTest, WithoutHapticsTheStrikeVibratesTheDevice) {
    // Replaced before build(), so the scene starts with haptics unsupported. It is again a
    // recording service, which the cast in haptics() relies on.
    engine.services().haptics = std::make_unique<host::RecordingHaptics>(false);
    host::GameObject& rival = startFightWithRival();
    (void)rival;
    EXPECT_FALSE(EnemyDetect::hapticsSupported);
    // The first of these frames strikes and the feedback follows 0.125 s later, so 0.2 s is enough
    // to see it.
    engine.runFor(0.2);
    EXPECT_TRUE(haptics().played().empty());
    EXPECT_EQ(device().vibrationCount(), 1);
}

TEST_F(EnemyDetectTest, ARivalWalkingIntoTheRangeIsStruckThroughRealContactsUntilItLeaves) {
    withPhysics = true;
    build();
    startMatch();
    host::GameObject& rival = addRival("Rival");
    rival.addComponent<host::Rigidbody>().setKinematic(true);
    // The range reaches 5 to each side of its centre, so 30 is well outside it and the later 3 is
    // inside.
    rival.transform().setPosition({30.0f, 0.0f, 0.0f});
    engine.runFor(1.0);
    EXPECT_FALSE(detector->enemyYear);

    rival.transform().setPosition({3.0f, 0.0f, 0.0f});
    // The third effect lands at about 6.75 s, just within the 7 s.
    engine.runFor(7.0);  // strikes at about 0, 3 and 6 s
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - 3 * static_cast<int>(flatGain));
    EXPECT_FLOAT_EQ(playerYear->playerYearValue, startYear + 3 * flatGain);

    rival.transform().setPosition({30.0f, 0.0f, 0.0f});
    // Spans the strike that would be due at about 9 s and its effect at about 9.75 s, so a rival
    // still held as target would show a fourth hit.
    engine.runFor(3.0);
    EXPECT_FALSE(detector->enemyYear);
    EXPECT_EQ(livePointsOf(rival), rivalLivePoints - 3 * static_cast<int>(flatGain));
}

}  // namespace
