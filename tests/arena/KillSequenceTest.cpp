/*
 * Runs KillSequence directly on rivals and checks the outcome: the rival is marked for removal,
 * the enemy count drops by one, and a death model takes its place for a limited time. A character
 * without children goes through the same steps but leaves no model.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"
#include "arena/KillSequence.h"

namespace {

using arena_scene::ArenaSceneTest;
using arena_scene::framesIn;

// The copies of the death model standing in the scene.
std::size_t deathModels(const host::Scene& scene) {
    // Objects marked for removal can still be listed among the roots, so they are left out of the
    // count.
    std::size_t shown = 0;
    for (const auto& root : scene.roots()) shown += root->name() == "Death Model" && !root->isPendingDestroy();
    return shown;
}

TEST_F(ArenaSceneTest, AKnockedOutRivalLeavesItsDeathModelForFourSeconds) {
    build(2);
    host::GameObject& rival = *rivals[0].root;
    rival.transform().setLocalScale({1.6f, 1.6f, 1.6f});
    rival.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    // The rival's last child supplies the angles the shown model must have; they are noted before
    // the knock-out starts.
    const Vec3 deathAngles = rival.child(rival.childCount() - 1).transform().eulerAngles();
    KillSequence::Run(rival);
    EXPECT_TRUE(rival.isPendingDestroy());
    EXPECT_EQ(GameControl::enemyCount, 1);
    ASSERT_EQ(deathModels(scene()), 1u);
    host::GameObject* shown = nullptr;
    for (const auto& root : scene().roots())
        if (root->name() == "Death Model") shown = root.get();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().position(), rival.transform().position());
    EXPECT_EQ(shown->transform().localScale(), rival.transform().localScale());
    const Vec3 angles = shown->transform().eulerAngles();
    EXPECT_NEAR(angles.x, deathAngles.x, 1e-3f);
    EXPECT_NEAR(angles.y, deathAngles.y, 1e-3f);

    // Two frames short of the limit the model still stands; three more end one frame past it.
    engine.runFrames(framesIn(KillSequence::deathModelSeconds) - 2);
    EXPECT_EQ(deathModels(scene()), 1u);
    engine.runFrames(3);
    EXPECT_EQ(deathModels(scene()), 0u);
}

TEST_F(ArenaSceneTest, ACharacterWithoutChildrenIsKnockedOutWithoutADeathModel) {
    build(1);
    host::GameObject& bare = scene().createObject("Bare Rival");
    bare.setTag("Enemy");
    // The extra rival was created after the arena was built, so the count is set by hand to cover
    // both.
    GameControl::enemyCount = 2;
    KillSequence::Run(bare);
    EXPECT_TRUE(bare.isPendingDestroy());
    EXPECT_EQ(GameControl::enemyCount, 1);
    EXPECT_EQ(deathModels(scene()), 0u);
}

}  // namespace
