/*
 * Follows gems from the level data to the wallet, on the first layout. One test checks what the
 * flying gem images need, one lets launched gems hop to their landing points, and one puts the
 * crowd on a gem and waits for the credit. The gem leaves the world at the touch, but the points
 * are added later, when its image arrives, so that test looks at the wallet before and after a
 * wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/StoredKeys.h"
#include "content/GameSetup.h"
#include "economy/GemMovement.h"
#include "economy/GemPickUpAnimations.h"
#include "economy/InstantiateGem.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/store/Store.h"

namespace {

// The game scene built from the repo's level data, on its first layout.
class GemBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
        setUpGame(engine, CROWD_CONTENT_DIR);
        engine.store().setInt(storedKeys::level, 1);
        engine.loadSceneNow(gameSceneIndex);
        engine.runFrame();
    }
    host::Scene& scene() { return engine.scene(); }
    // Gems laid out in the level hang below a group object, so a gem without a parent is one that
    // a launch has thrown.
    std::vector<GemMovement*> gemsWithoutParent() {
        std::vector<GemMovement*> gems;
        for (GemMovement* gem : scene().findObjectsOfType<GemMovement>())
            if (!gem->gameObject().parent()) gems.push_back(gem);
        return gems;
    }

    host::Engine engine;
};

TEST_F(GemBuilderTest, TheFlightsEndAtTheInMatchGemIconAndUseTheImageTemplate) {
    auto* flights = scene().find("Canvas")->getComponent<GemPickUpAnimations>();
    ASSERT_NE(flights, nullptr);
    EXPECT_EQ(flights->target.get(), scene().find("Canvas")->find("Ingame_UI/InGame_Gem_Count/Icon"));
    ASSERT_TRUE(flights->gemUI);
    EXPECT_EQ(flights->gemUI->name(), "Flying Gem");
    EXPECT_TRUE(flights->cam);
    EXPECT_TRUE(flights->yearPoints);
    EXPECT_EQ(flights->amount, (std::array<int, 2>{1, 3}));
    EXPECT_GT(flights->speed, 0.0f);
}

TEST_F(GemBuilderTest, TheActiveLayoutsLaunchesHopOntoTheirLandingPointsAtTheStartOfTheLevel) {
    const host::GameObject& launches = *scene().find("Levels")->child(0).findChild("Gem Launches");
    ASSERT_GT(launches.childCount(), 0u);
    const auto& launcher = *launches.child(0).getComponent<InstantiateGem>();
    std::vector<GemMovement*> gems = gemsWithoutParent();
    // Gems and landing points are paired by index below, so the counts must match first.
    ASSERT_EQ(gems.size(), launcher.coinTargets.size());
    engine.runFor(1.1);
    for (std::size_t i = 0; i < gems.size(); ++i) {
        EXPECT_FALSE(gems[i]->isFlying);
        EXPECT_EQ(gems[i]->transform().position(), launcher.coinTargets[i]->transform().position());
    }
}

TEST_F(GemBuilderTest, ThePlayersCrowdWalkingOntoAWorldGemCreditsItWhenItsImageArrives) {
    host::GameObject& gems = *scene().find("Levels")->child(0).findChild("Gems");
    ASSERT_GT(gems.childCount(), 0u);
    const host::Ref<host::GameObject> gem = gems.child(0);
    ASSERT_NE(gem->getComponent<GemMovement>(), nullptr);
    scene().find("PLAYER")->transform().setPosition(gem->transform().position());
    const auto& wallet = *scene().find("GameManager")->getComponent<YearPoints>();
    engine.runFrames(3);
    EXPECT_FALSE(gem);
    // The world gem is gone but its image is still on the way, so nothing is credited yet. A
    // second later the credit lies within the 1 to 3 that `amount` allows.
    EXPECT_EQ(wallet.levelPoints, 0);
    engine.runFor(1.0);
    EXPECT_GE(wallet.levelPoints, 1);
    EXPECT_LE(wallet.levelPoints, 3);
}

}  // namespace
