/*
 * Breaks a tree and checks what it leaves: thrown coins and a broken copy in its pose that goes
 * after two seconds. TreeScene can leave out the coin template or its holder, and runs one frame
 * before a test calls DestroyThisObject. The coins can be read as soon as that call returns, while
 * the removal of the tree is checked after another frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PropsScene.h"
#include "arena/DestructableTree.h"
#include "host/base/Random.h"
#include "host/physics/Rigidbody.h"

namespace {

using propstest::PropsScene;

constexpr Vec3 treePosition{-2.0f, 0.0f, 5.0f};

// A scaled, turned tree with its broken template, and "Coins" holding the inactive coin template "Coin".
struct TreeScene : PropsScene {
    enum class Coins { Present, NoCoinsObject, NoCoinChild };

    explicit TreeScene(Coins coins = Coins::Present) {
        if (coins != Coins::NoCoinsObject) {
            host::GameObject& holder = object("Coins");
            if (coins == Coins::Present) {
                host::GameObject& coin = object("Coin", {}, &holder);
                coin.setTag("Coin");
                coin.addComponent<host::Rigidbody>();
                // The template is inactive and sits below the holder, so the coins found at the
                // scene root are the dropped copies, and these have to be switched on.
                coin.setActive(false);
            }
        }
        host::GameObject& broken = templateObject("Broken tree");
        tree = &object("Tree", treePosition);
        tree->transform().setEulerAngles({0.0f, 45.0f, 0.0f});
        // The height differs from the other two axes, so a lost or mixed-up scale would show in
        // the broken copy.
        tree->transform().setLocalScale({2.0f, 3.0f, 2.0f});
        destructableTree = &tree->addComponent<DestructableTree>();
        destructableTree->destroyedTree = broken;
        engine.runFrame();
    }

    host::GameObject* tree = nullptr;
    DestructableTree* destructableTree = nullptr;
};

TEST(DestructableTreeTest, ATreeDropsThreeToEightCoinsThrownUpwardWithinTheBounds) {
    std::set<int> counts;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        TreeScene world;
        // Seeded after the scene's first frame, so the draws made while breaking start at the
        // beginning of the sequence.
        world.engine.random().seed(seed);
        world.destructableTree->DestroyThisObject();
        const std::vector<host::GameObject*> coins = world.roots("Coin");
        counts.insert(static_cast<int>(coins.size()));
        for (host::GameObject* coin : coins) {
            ASSERT_TRUE(coin->activeSelf());
            EXPECT_EQ(coin->transform().position(), treePosition);
            // Read before another frame runs, so this is the throwing velocity itself.
            const Vec3 v = coin->getComponent<host::Rigidbody>()->velocity();
            EXPECT_TRUE(v.x >= -10.0f && v.x <= 10.0f && v.z >= -10.0f && v.z <= 10.0f) << v.x << ", " << v.z;
            EXPECT_TRUE(v.y >= 20.0f && v.y <= 60.0f) << v.y;
        }
    }
    // Equality of the sets asks for both things: no count outside 3 to 8, and each of the six
    // counts seen at least once in the 200 seeds.
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

TEST(DestructableTreeTest, TheBrokenTreeTakesThePoseAndScaleAndGoesAfterTwoSeconds) {
    TreeScene world;
    world.destructableTree->DestroyThisObject();
    world.engine.runFrame();
    EXPECT_EQ(world.count("Tree"), 0);
    const std::vector<host::GameObject*> broken = world.roots("Broken tree");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->transform().position(), treePosition);
    EXPECT_NEAR(broken[0]->transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(broken[0]->transform().localScale(), (Vec3{2.0f, 3.0f, 2.0f}));

    // One frame has already run since the break, so this check lies shortly before the two seconds
    // and the next one shortly after.
    world.engine.runFor(1.9);
    EXPECT_EQ(world.count("Broken tree"), 1);
    world.engine.runFor(0.2);
    EXPECT_EQ(world.count("Broken tree"), 0);
}

TEST(DestructableTreeTest, WithoutTheCoinTemplateTheTreeStillBreaksWithoutCoins) {
    // The two cases fail at different steps of the lookup: no holder at all, or a holder without
    // the coin below it.
    for (const auto coins : {TreeScene::Coins::NoCoinsObject, TreeScene::Coins::NoCoinChild}) {
        TreeScene world(coins);
        world.destructableTree->DestroyThisObject();
        world.engine.runFrame();
        EXPECT_EQ(world.count("Coin"), 0);
        EXPECT_EQ(world.count("Tree"), 0);
        EXPECT_EQ(world.count("Broken tree"), 1);
    }
}

}  // namespace
