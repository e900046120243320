/*
 * Plays whole eliminations through the match: a rival runs out of points, falls as ragdolls,
 * leaves the scene and lowers the enemy count, and its last hitter absorbs its members. The tests
 * load a layout, bring rivals to zero by hits or by writing points, then run frames, since the
 * elimination happens there and not in the hit itself. Scores, counts, log lines and scene lookups
 * show who gained and who is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/base/DevLogCapture.h"
#include "match/MatchScene.h"

namespace {

using match_scene::MatchTest;
using match_scene::PresenceProbe;

// Gives the final line with the prefix, so earlier refreshes are passed over; the result is empty
// if there is none.
std::string lastLineStartingWith(const host::DevLogCapture& log, const std::string& prefix) {
    std::string last;
    for (const auto& line : log.lines())
        if (line.rfind(prefix, 0) == 0) last = line;
    return last;
}

TEST_F(MatchTest, ThePlayerAbsorbsARivalItFinishes) {
    layout.rivals = {{.livePoints = 400}};
    load();
    GameManager::isGameStarted = true;
    scene().findObjectOfType<LeaderboardHandler>()->OnGameStart();
    // A hit takes 50 points here, so this leaves exactly one. The count stays at the 4 taken at
    // load, and that is what the player absorbs: 1 + 4 members and 100 + 400 points.
    rivalPoints(0).livePoints = 50;
    playerYear().DamageCalculation(rivalYear(0));
    ASSERT_EQ(rivalMembers(0), 4);
    auto& probe = scene().createObject("Probe").addComponent<PresenceProbe>();
    // The probe shows that the rival is still present at late update of the frame that eliminates
    // it, and gone when the frame is over.
    probe.watched = rival(0);
    host::DevLogCapture log(engine.devLog());
    engine.runFrame();

    EXPECT_EQ(playerMembers(), 5);
    EXPECT_EQ(playerPoints().livePoints, 500);
    EXPECT_EQ(gameManager().enemyCount, 0);
    EXPECT_TRUE(scene().find("Match")->findChild("Pop 1")->activeSelf());
    EXPECT_EQ(ragdollCount(), 4);
    // The leaderboard is refreshed after the year is set to 0.
    EXPECT_EQ(lastLineStartingWith(log, "enemy years:"), "enemy years: 0 0 0 0 0 0");
    EXPECT_TRUE(probe.seenAtLateUpdate);
    EXPECT_FALSE(probe.watched);
}

// The ragdolls of a whole crowd of 37 run past the last slot; the elimination still completes.
TEST_F(MatchTest, AFullRivalFallsWholeAndItsEliminationStillCompletes) {
    // The second, default rival stays in the match, so the enemy count ends at 1 and its year of
    // 100 remains on the leaderboard.
    layout.rivals = {{.livePoints = 3700, .year = 900.0f}, {}};
    load();
    GameManager::isGameStarted = true;
    leaderboard().OnGameStart();
    ASSERT_EQ(rivalMembers(0), 37);
    rivalPoints(0).livePoints = 50;
    playerYear().DamageCalculation(rivalYear(0));
    host::DevLogCapture log(engine.devLog());
    engine.runFrame();

    EXPECT_EQ(ragdollCount(), 37);
    EXPECT_EQ(scene().find(match_scene::rivalName(0)), nullptr);
    EXPECT_EQ(gameManager().enemyCount, 1);
    EXPECT_EQ(playerMembers(), 37);
    // The points take in all 37 absorbed members, 100 + 3700, although the player can show no more
    // than 37 of its 38.
    EXPECT_EQ(playerPoints().livePoints, 3800);
    EXPECT_EQ(lastLineStartingWith(log, "enemy years:"), "enemy years: 0 100 0 0 0 0");
}

TEST_F(MatchTest, TwoEliminationsInOneFrameEachCountOnce) {
    layout.rivals = {{}, {}, {}};
    load();
    // Nobody has hit these two, so elimination needs no last hitter, and points below zero count
    // like zero. The second frame would reveal a rival counted twice.
    rivalPoints(0).livePoints = 0;
    rivalPoints(1).livePoints = -30;
    engine.runFrames(2);
    EXPECT_EQ(gameManager().enemyCount, 1);
    EXPECT_EQ(scene().find(match_scene::rivalName(0)), nullptr);
    EXPECT_EQ(scene().find(match_scene::rivalName(1)), nullptr);
}

TEST_F(MatchTest, TheLastHittingRivalAbsorbsTheLoser) {
    layout.rivals = {{.livePoints = 300}, {.livePoints = 300}, {}};
    load();
    playerYear().DamageCalculation(rivalYear(0));  // rival 0 now remembers the player
    rivalPoints(1).livePoints = 50;
    // Rival 0 has 250 points left after the player's hit but still counts 3 members, so it ends
    // with 3 + 3. The player, who only hit the winner, gains nothing.
    rivalYear(0).DamageCalculationOnAnotherEnemy(rivalYear(1));
    engine.runFrame();

    EXPECT_EQ(scene().find(match_scene::rivalName(1)), nullptr);
    EXPECT_EQ(rivalPoints(0).livePoints, 250 + 300);
    EXPECT_EQ(rivalMembers(0), 6);
    EXPECT_FALSE(rivalBar(0).lastHitSource);
    EXPECT_EQ(playerPoints().livePoints, 100);
    EXPECT_EQ(gameManager().enemyCount, 2);
}

TEST_F(MatchTest, ARemovedLastHitterAbsorbsNothing) {
    layout.rivals = {{}, {}, {}};
    load();
    rivalYear(0).DamageCalculationOnAnotherEnemy(rivalYear(1));
    rivalYear(0).DamageCalculationOnAnotherEnemy(rivalYear(1));
    // The hitter goes at once, before the frame that handles the elimination. Its removal isn't an
    // elimination, so the enemy count drops from 3 to 2 for rival 1 alone.
    scene().destroyNow(rival(0));
    engine.runFrame();

    EXPECT_EQ(scene().find(match_scene::rivalName(1)), nullptr);
    EXPECT_EQ(rivalPoints(2).livePoints, 100);
    EXPECT_EQ(playerPoints().livePoints, 100);
    EXPECT_EQ(gameManager().enemyCount, 2);
}

}  // namespace
