/*
 * Plays matches to their end and checks what a win or a loss reports, stores and shows. A test
 * sets the stored level and the layout, calls load(), raises the start flag and runs frames, then
 * defeats the last rival or empties the player's live points. A win reports when its screen opens
 * after four seconds; a loss reports at once and opens its screen two seconds later. The last test
 * covers the small component that loads the game scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/StoredKeys.h"
#include "common/YearMath.h"
#include "host/core/Engine.h"
#include "match/MatchScene.h"
#include "match/WaitAndProceed.h"

namespace {

using match_scene::MatchTest;
using match_scene::PresenceProbe;
using Progression = host::RecordingAnalytics::Progression;
using TrackedEvent = host::RecordingAttribution::TrackedEvent;

// Compares the name alone and ignores the parameters, which is enough to show that an event was
// sent once or not at all.
int countEvents(const host::RecordingAttribution& attribution, const std::string& name) {
    return static_cast<int>(std::count_if(attribution.events().begin(), attribution.events().end(),
                                          [&name](const TrackedEvent& e) { return e.name == name; }));
}

TEST_F(MatchTest, TheWinScreenOpensOnceFourSecondsAfterTheFirstWinCall) {
    store().setInt(storedKeys::level, 12);
    layout.rivals = {{.livePoints = 50}};
    load();
    GameManager::isGameStarted = true;
    // One and a half seconds puts the timer well between whole seconds, so the truncated score is
    // 1 even if the win takes a few more frames.
    engine.runFrames(framesPerSecond + framesPerSecond / 2);
    playerYear().DamageCalculation(rivalYear(0));  // 50 gems, and the last rival is out
    runUntilWon();
    // Taken at the win and compared with the score reported four seconds later, so the wait must
    // not add to it.
    const int score = truncateToInt(GameManager::scoreTimer);
    ASSERT_EQ(score, 1);
    EXPECT_EQ(playerObject().find("Animator")->getComponent<host::Animator>()->triggerCount("Win"), 1);
    EXPECT_TRUE(playerObject().findChild("Confetti")->activeSelf());

    // Stops one frame short of the delay, so the next frame alone must open the screen and send
    // the event.
    engine.runFrames(4 * framesPerSecond - 1);
    EXPECT_FALSE(screen("Win_UI").activeSelf());
    EXPECT_EQ(countEvents(attribution(), "Level_Win"), 0);
    engine.runFrame();
    EXPECT_TRUE(screen("Win_UI").activeSelf());
    EXPECT_EQ(screenText("Win_UI"), "+50");
    EXPECT_EQ(store().getInt(storedKeys::level, 0), 13);
    EXPECT_EQ(attribution().events().back(), (TrackedEvent{"Level_Win", {{"Level_No_", "12"}}}));
    EXPECT_EQ(analytics().progressions().back(),
              (Progression{host::ProgressionStatus::Complete, "Level_No_12", score}));

    engine.runFor(5.0);  // the win call repeats every frame; its later delayed runs do nothing
    EXPECT_EQ(countEvents(attribution(), "Level_Win"), 1);
    // One entry for the start of the level and one for its completion.
    EXPECT_EQ(analytics().progressions().size(), 2u);
    EXPECT_EQ(store().getInt(storedKeys::level, 0), 13);
}

TEST_F(MatchTest, ALossReportsRemovesTheCrowdAndOpensTheLossScreenTwoSecondsLater) {
    store().setInt(storedKeys::level, 2);  // layout 1
    layout.playerLivePoints = 300;
    load();
    GameManager::isGameStarted = true;
    wallet().CurrentPoints(30);
    // Looks at the player's object in the late update, which shows whether the crowd is still
    // there after the loss has been handled within the same frame.
    auto& probe = scene().createObject("Probe").addComponent<PresenceProbe>();
    probe.watched = playerObject();
    engine.runFrame();

    // Reported as 75: the fraction is cut off, not rounded.
    GameManager::scoreTimer = 75.9f;
    playerPoints().livePoints = 0;
    engine.runFrame();
    EXPECT_EQ(attribution().events().back(), (TrackedEvent{"Level_Lost", {{"Level_No_", "2"}}}));
    EXPECT_EQ(analytics().progressions().back(), (Progression{host::ProgressionStatus::Fail, "Level_No_2", 75}));
    // 300 live points make a crowd of 3, one figure for each 100.
    EXPECT_EQ(ragdollCount(), 3);
    EXPECT_EQ(store().getInt(storedKeys::levelLost, -1), 1);
    EXPECT_EQ(store().getInt(storedKeys::level, 0), 2);
    // The object survives until the late update of the losing frame and is gone once that frame
    // has ended, so other components can still use it during the frame.
    EXPECT_TRUE(probe.seenAtLateUpdate);
    EXPECT_FALSE(probe.watched);
    EXPECT_FALSE(GameManager::isGameFinished);

    engine.runFrames(2 * framesPerSecond - 1);
    EXPECT_FALSE(screen("Lose_UI").activeSelf());
    engine.runFrame();
    EXPECT_TRUE(screen("Lose_UI").activeSelf());
    EXPECT_EQ(screenText("Lose_UI"), "+30");
    EXPECT_EQ(countEvents(attribution(), "Level_Lost"), 1);
}

// A stored level of 0 or below is played as level 1: the end events say so and a win moves on to level 2.
TEST_F(MatchTest, AStoredLevelBelowOneEndsAsLevelOne) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "win" : "loss");
        // Written again on each pass, because the win pass leaves level 2 in the store.
        store().setInt(storedKeys::level, -5);
        layout.rivals = {{.livePoints = 50}};
        load();
        GameManager::isGameStarted = true;
        engine.runFrame();
        if (won) {
            playerYear().DamageCalculation(rivalYear(0));
            runUntilWon();
            // Runs past the four-second delay, as the win event and the new level come only then.
            // The loss branch needs a single frame.
            engine.runFor(4.5);
        } else {
            playerPoints().livePoints = 0;
            engine.runFrame();
        }
        const std::string name = won ? "Level_Win" : "Level_Lost";
        EXPECT_EQ(attribution().events().back(), (TrackedEvent{name, {{"Level_No_", "1"}}}));
        EXPECT_EQ(analytics().progressions().back().progression, "Level_No_1");
        // A loss leaves the stored -5 as it was; the correction to level 1 shows only in the
        // reports.
        EXPECT_EQ(store().getInt(storedKeys::level, 0), won ? 2 : -5);
    }
}

// A whole crowd of 37 falls past the last slot; the loss still reports and its screen still opens.
TEST_F(MatchTest, AFullCrowdsLossStillCompletes) {
    // At 100 points a figure this gives the 37 that must all turn into ragdolls.
    layout.playerLivePoints = 3700;
    load();
    GameManager::isGameStarted = true;
    engine.runFrame();
    playerPoints().livePoints = 0;
    engine.runFrame();
    EXPECT_EQ(ragdollCount(), 37);
    EXPECT_EQ(countEvents(attribution(), "Level_Lost"), 1);
    engine.runFrames(2 * framesPerSecond);
    EXPECT_TRUE(screen("Lose_UI").activeSelf());
}

TEST_F(MatchTest, NoLossBeforeTheStart) {
    // No live points would mean a loss at once in a running match, so the start flag is what holds
    // it back.
    layout.playerLivePoints = 0;
    load();
    engine.runFrames(10);
    EXPECT_NE(scene().find("Player"), nullptr);
    EXPECT_EQ(countEvents(attribution(), "Level_Lost"), 0);
    EXPECT_EQ(analytics().progressions().size(), 1u);  // the start only
}

TEST(WaitAndProceedTest, OnceActiveItLoadsTheGameSceneAtTheEndOfItsFirstFrame) {
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 64);
    engine.scenes().add(1, [](host::Scene& scene) { scene.createObject("Game"); });
    host::GameObject& proceed = engine.scene().createObject("Proceed");
    proceed.setActive(false);
    proceed.addComponent<WaitAndProceed>();
    // While the object is inactive its frames must not count, or the scene would load before
    // anyone activates it.
    engine.runFrames(3);
    EXPECT_EQ(engine.loadsCompleted(), 0);

    proceed.setActive(true);
    engine.runFrame();
    EXPECT_EQ(engine.loadsCompleted(), 1);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.scene().find("Game"), nullptr);
}

}  // namespace
