/*
 * Checks that armor from a pickup takes one shot and that the next shot knocks the player out.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"

namespace {

using arena_scene::ArenaSceneTest;

TEST_F(ArenaSceneTest, ArmorAbsorbsOneShotAndTheNextKnocksThePlayerOut) {
    build(1);
    playerCharacter->OnTriggerEnter(*armorPickup);
    EXPECT_TRUE(playerCharacter->armor);
    EXPECT_TRUE(armorPickup->gameObject().isPendingDestroy());
    EXPECT_EQ(playerCharacter->ps->playCount(), 1);

    playerCharacter->Shot();
    EXPECT_FALSE(playerCharacter->armor);
    EXPECT_FALSE(player->isPendingDestroy());
    EXPECT_FALSE(screenOpen("Lose_UI"));

    const std::size_t objectsBefore = scene().roots().size();
    // The player is merely marked for removal here, so the root count does not drop and the death
    // model raises it by one.
    playerCharacter->Shot();
    EXPECT_TRUE(player->isPendingDestroy());
    EXPECT_TRUE(screenOpen("Lose_UI"));
    EXPECT_EQ(scene().roots().size(), objectsBefore + 1);  // the death model
}

}  // namespace
