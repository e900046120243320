/*
 * Loads the small match scene and checks level choice, rival counting, winning, losing, the match
 * timer and reloading. The tests steer a match through stored values and the layout before load(),
 * and through the shared match flags and live points after it. That order matters, because load()
 * builds the scene from the layout and runs its first frame at once. Results are read from the
 * manager, the end screens and the recording services.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/StoredKeys.h"
#include "host/base/DevLogCapture.h"
#include "host/services/DeviceClient.h"
#include "match/MatchScene.h"

namespace {

using match_scene::MatchTest;
using Progression = host::RecordingAnalytics::Progression;
using TrackedEvent = host::RecordingAttribution::TrackedEvent;

struct LevelCase {
    // Empty means the key is not written at all, which is a different input from a stored 0
    // although both lead to level 1.
    std::optional<int> storedLevel;
    int levelNo;
    int activeLevel;
};

class LevelSelectionTest : public MatchTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelSelectionTest, PicksTheLayoutFromTheStoredLevelAndAnnouncesTheStart) {
    const LevelCase& c = GetParam();
    if (c.storedLevel) store().setInt(storedKeys::level, *c.storedLevel);
    // Seeded with 1 so that the later check for 0 proves the load cleared it; the fallback of -1
    // there would reveal an absent key.
    store().setInt(storedKeys::levelLost, 1);
    host::DevLogCapture log(engine.devLog());
    load();

    EXPECT_EQ(gameManager().levelNo, c.levelNo);
    EXPECT_EQ(gameManager().activeLevel, c.activeLevel);
    EXPECT_EQ(scene().find("Levels")->child(0).activeSelf(), c.activeLevel == 0);
    EXPECT_EQ(scene().find("Levels")->child(1).activeSelf(), c.activeLevel == 1);
    EXPECT_EQ(store().getInt(storedKeys::levelLost, -1), 0);
    EXPECT_TRUE(log.contains("active level: " + std::to_string(c.activeLevel)));
    const std::string level = std::to_string(c.levelNo);
    // Compares the whole list, so an extra or repeated event fails the test as well.
    EXPECT_EQ(attribution().events(), (std::vector<TrackedEvent>{{"Level_Start", {{"Level_No_", level}}}}));
    EXPECT_EQ(analytics().progressions(),
              (std::vector<Progression>{{host::ProgressionStatus::Start, "Level_No_" + level, std::nullopt}}));
}

// The expected layout is (level - 1) % 2: level 3 gives 2 % 2 = 0 and level 4 gives 3 % 2 = 1.
// Values below 1 count as level 1.
INSTANTIATE_TEST_SUITE_P(StoredLevels, LevelSelectionTest,
                         ::testing::Values(LevelCase{std::nullopt, 1, 0}, LevelCase{0, 1, 0}, LevelCase{-7, 1, 0},
                                           LevelCase{1, 1, 0}, LevelCase{2, 2, 1}, LevelCase{3, 3, 0},
                                           LevelCase{4, 4, 1}));

TEST_F(MatchTest, CountsEveryRivalBeforeTheLayoutsSwitch) {
    layout.rivalInsideSecondLayout = true;  // level 1 plays layout 0, so this one is switched off
    load();
    // One rival from the default layout plus the one inside "Layout 1". Counting only active
    // objects after the switch would give 1.
    EXPECT_EQ(gameManager().enemyCount, 2);
    EXPECT_EQ(gameManager().enemies.size(), 2u);
    EXPECT_FALSE(scene().find("Levels")->find("Layout 1/Hidden Rival")->activeInHierarchy());
}

TEST_F(MatchTest, ASceneWithoutRivalsIsWonAtItsFirstFrameBeforeAnyTap) {
    layout.rivals.clear();
    load();
    EXPECT_TRUE(GameManager::isGameFinished);
    EXPECT_FALSE(GameManager::isGameStarted);
    engine.runFor(4.0);
    EXPECT_TRUE(screen("Win_UI").activeSelf());
    EXPECT_EQ(screenText("Win_UI"), "+0");  // no gems earned
    // Takes the last entry because the start of the level was recorded before it.
    EXPECT_EQ(analytics().progressions().back(), (Progression{host::ProgressionStatus::Complete, "Level_No_1", 0}));
}

TEST_F(MatchTest, TheMatchTimeRunsOnlyWhilePlayingAndStopsAtTheWin) {
    load();
    engine.runFrames(10);
    EXPECT_EQ(GameManager::scoreTimer, 0.0f);

    GameManager::isGameStarted = true;
    // 64 frames of 1/64 s add up to one second.
    engine.runFrames(framesPerSecond);
    EXPECT_FLOAT_EQ(GameManager::scoreTimer, 1.0f);

    rivalPoints(0).livePoints = 0;
    runUntilWon();
    // Read after the winning frame, so one further counted frame would already show as a
    // difference of 1/64 s.
    const float atTheWin = GameManager::scoreTimer;
    engine.runFrames(10);
    EXPECT_EQ(GameManager::scoreTimer, atTheWin);
}

TEST_F(MatchTest, AfterALossTheTimeRunsOnAndNoWinFollows) {
    // Two rivals remain when the player goes, so the match is still undecided between them at the
    // loss.
    layout.rivals = {{}, {}};
    load();
    GameManager::isGameStarted = true;
    playerPoints().livePoints = 0;
    engine.runFrame();
    // Confirms that the player object is really gone; otherwise the rivals' deaths below would be
    // an ordinary win.
    ASSERT_EQ(scene().find("Player"), nullptr);
    const float atTheLoss = GameManager::scoreTimer;

    rivalPoints(0).livePoints = 0;  // the rivals finish each other off
    rivalPoints(1).livePoints = 0;
    engine.runFrames(framesPerSecond);
    // The count still falls to 0, the condition that wins a match while the player is there, so
    // the next check shows that the loss blocks it.
    EXPECT_EQ(gameManager().enemyCount, 0);
    EXPECT_FALSE(GameManager::isGameFinished);
    EXPECT_FLOAT_EQ(GameManager::scoreTimer, atTheLoss + 1.0f);
}

TEST_F(MatchTest, EveryLoadResetsTheMatchAndAnnouncesItButAnalyticsStartsOnce) {
    load();
    for (int reload = 0; reload < 2; ++reload) {
        // Dirties all three shared values, so the checks after the load can only pass if the load
        // resets them.
        GameManager::isGameStarted = true;
        GameManager::isGameFinished = true;
        GameManager::scoreTimer = 5.0f;
        gameManager().Restart();
        engine.runFrame();  // ends with the load
        EXPECT_FALSE(GameManager::isGameStarted);
        EXPECT_FALSE(GameManager::isGameFinished);
        EXPECT_EQ(GameManager::scoreTimer, 0.0f);
        // Needed before the next Restart() and before the final counts, so that each new scene has
        // run its own start.
        engine.runFrame();  // first frame of the new scene
    }
    // The first load plus two reloads. The start events below also come to three, while analytics
    // is initialised once for all of them.
    EXPECT_EQ(engine.loadsCompleted(), 3);
    EXPECT_EQ(analytics().initializeCount(), 1);
    const TrackedEvent start{"Level_Start", {{"Level_No_", "1"}}};
    EXPECT_EQ(attribution().events(), (std::vector<TrackedEvent>(3, start)));
    const Progression progression{host::ProgressionStatus::Start, "Level_No_1", std::nullopt};
    EXPECT_EQ(analytics().progressions(), (std::vector<Progression>(3, progression)));
    EXPECT_EQ(engine.device().vSyncCount(), 0);
    EXPECT_EQ(engine.device().targetFrameRate(), 60);
}

}  // namespace
