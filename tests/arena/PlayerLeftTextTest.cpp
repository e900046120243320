/*
 * Checks the two ways the win screen opens: at once when the last rival is knocked out, or at a
 * scheduled refresh when there were no rivals at all.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"

namespace {

using arena_scene::ArenaSceneTest;
using arena_scene::framesIn;

TEST_F(ArenaSceneTest, TheKnockOutOfTheLastRivalOpensTheWinScreenInItsOwnFrame) {
    build(1);
    EXPECT_EQ(GameControl::enemyCount, 1);
    swing();
    weapon->OnTriggerEnter(*rivals[0].body);
    EXPECT_EQ(GameControl::enemyCount, 0);
    EXPECT_TRUE(screenOpen("Win_UI"));
    EXPECT_EQ(ingameUi().findChild("Players Left")->getComponent<host::Text>()->text, "Players Left:  0");
}

TEST_F(ArenaSceneTest, TheFirstScheduledRefreshWinsAnArenaWithoutRivals) {
    build(0);  // the display's first frame was the scene's first
    // Stops one frame before the half-second refresh, so the next frame is the deciding one.
    engine.runFrames(framesIn(0.5f) - 1);
    EXPECT_FALSE(screenOpen("Win_UI"));
    engine.runFrame();
    EXPECT_TRUE(screenOpen("Win_UI"));
}

}  // namespace
