#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/ShopSystem.h"
#include "host/DevLogCapture.h"
#include "match/MatchScene.h"

namespace {

using match_scene::MatchTest;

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

TEST_F(MatchTest, ASecondTapStartsTheLeaderboardAgainAndTheMatchStaysStarted) {
    load();
    host::DevLogCapture log;
    shop().TapToStart();
    shop().TapToStart();
    engine.runFor(1.0);
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.starts_with("enemy change era length"); }),
              2);
}

}  // namespace
