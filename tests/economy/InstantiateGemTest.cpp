/*
 * Checks the launcher that, when enabled, creates one gem per landing point at a common start and
 * sends each to its own point. The launcher is built inactive, filled in and only then switched
 * on, so the tests choose the moment of launch. The gems then fly by themselves while frames run.
 */
#include <gtest/gtest.h>

#include "economy/GemScene.h"
#include "economy/InstantiateGem.h"

namespace {

using gem_scene::GemSceneTest;

std::vector<GemMovement*> worldGems(const host::Scene& scene) { return scene.findObjectsOfType<GemMovement>(); }

class InstantiateGemTest : public GemSceneTest {
protected:
    // A launcher from (0, 0, 5) to `landings`, its gem template held under the inactive "Templates".
    InstantiateGem& addLauncher(const std::vector<Vec3>& landings) {
        host::Scene& scene = engine.scene();
        // The template has a GemMovement too, but under the inactive holder it is not among the
        // gems that worldGems returns.
        host::GameObject& gem = scene.createObject("Gem", templates);
        gem.addComponent<GemMovement>();
        host::GameObject& set = scene.createObject("Launch");
        // Must come before the component is added: on an active object the launch would run before
        // the gem, start and landing points are set.
        set.setActive(false);
        auto& launcher = set.addComponent<InstantiateGem>();
        launcher.gem = gem;
        launcher.coinInitialPos = scene.createObject("Start", &set);
        launcher.coinInitialPos->transform().setPosition({0.0f, 0.0f, 5.0f});
        for (Vec3 landing : landings) {
            host::GameObject& point = scene.createObject("Landing", &set);
            point.transform().setPosition(landing);
            launcher.coinTargets.emplace_back(point);
        }
        return launcher;
    }
};

TEST_F(InstantiateGemTest, EachEnableLaunchesOneGemPerLandingPointFromTheStartAtOnce) {
    const std::vector<Vec3> landings{{3.0f, 0.0f, 5.0f}, {-3.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 9.0f}};
    InstantiateGem& launcher = addLauncher(landings);
    launcher.gameObject().setActive(true);
    std::vector<GemMovement*> gems = worldGems(engine.scene());
    ASSERT_EQ(gems.size(), landings.size());
    for (std::size_t i = 0; i < gems.size(); ++i) {
        EXPECT_EQ(gems[i]->transform().position(), (Vec3{0.0f, 0.0f, 5.0f}));
        EXPECT_EQ(gems[i]->gameObject().parent(), nullptr);
        EXPECT_EQ(gems[i]->Target(), launcher.coinTargets[i]);
        EXPECT_TRUE(gems[i]->isFlying);
    }
    // One second is the whole hop, so each gem is exactly on its point.
    engine.runFor(1.0);
    for (std::size_t i = 0; i < gems.size(); ++i) EXPECT_EQ(gems[i]->transform().position(), landings[i]);

    launcher.gameObject().setActive(false);
    launcher.gameObject().setActive(true);
    // The three landed gems stay in the scene and the second launch adds three more, making six.
    EXPECT_EQ(worldGems(engine.scene()).size(), 2 * landings.size());
}

TEST_F(InstantiateGemTest, WithoutLandingPointsNothingIsCreated) {
    InstantiateGem& launcher = addLauncher({});
    // Counted after the setup, which creates objects itself.
    const std::size_t before = engine.scene().objectCount();
    launcher.gameObject().setActive(true);
    EXPECT_EQ(engine.scene().objectCount(), before);
}

}  // namespace
