/*
 * Drives a gem's hop frame by frame towards a landing point that may move, then touches gems with
 * differently tagged colliders. The hop tests move the landing point before each frame, so the gem
 * always sees the new position. The touch tests call the trigger handler directly and read the
 * outcome from the scene, the canvas, the sound history and the recorded haptics.
 */
#include <gtest/gtest.h>

#include "economy/GemScene.h"

namespace {

using gem_scene::frameTime;
using gem_scene::GemSceneTest;

constexpr int framesPerHop = 64;  // the default delivery time of 1 second

struct HopCase {
    const char* name;
    Vec3 landingVelocity;  // world units per second
};

class GemHop : public GemSceneTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(GemHop, PeaksAtHalfTimeAboveTheLandingHeightAtTheStartAndEndsExactlyOnTheLandingPoint) {
    const Vec3 start{0.0f, 0.5f, 0.0f};
    GemMovement& gem = addGem(start);
    host::Transform& landing = engine.scene().createObject("Landing").transform();
    landing.setPosition({6.0f, 1.0f, 4.0f});
    gem.SetTarget(landing.gameObject());
    const Vec3 step = GetParam().landingVelocity * frameTime;
    float landingHeightAtStart = 0.0f;
    for (int frame = 1; frame <= framesPerHop; ++frame) {
        landing.translate(step, host::Space::World);
        // Read after the first move, because that is the height the gem meets in its first frame.
        // For Moving it is 1 - 0.5/64 = 0.9921875, so the peak is expected at 2.9921875, however
        // far the point sinks later.
        if (frame == 1) landingHeightAtStart = landing.position().y;
        engine.runFrame();
        if (frame == framesPerHop / 2) {
            // Sideways the gem follows the landing point's current position, unlike its height.
            // For Moving at frame 32 the point is at x = 7.5 and z = 3, so the gem belongs at x =
            // 3.75 and z = 1.5.
            const Vec3 halfWay = lerp(start, landing.position(), 0.5f);
            EXPECT_FLOAT_EQ(gem.transform().position().y, landingHeightAtStart + 2.0f);
            EXPECT_FLOAT_EQ(gem.transform().position().x, halfWay.x);
            EXPECT_FLOAT_EQ(gem.transform().position().z, halfWay.z);
        }
    }
    EXPECT_EQ(gem.transform().position(), landing.position());
    EXPECT_FALSE(gem.isFlying);

    // Moves the point once more after the landing, to show that the gem has let go of it.
    landing.translate({1.0f, 0.0f, 0.0f}, host::Space::World);
    engine.runFrame();
    EXPECT_NE(gem.transform().position(), landing.position()) << "a landed gem rests where it landed";
}

INSTANTIATE_TEST_SUITE_P(LandingPoints, GemHop,
                         ::testing::Values(HopCase{"Still", {}}, HopCase{"Moving", {3.0f, -0.5f, -2.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

struct TouchCase {
    const char* tag;
    bool hapticsSupported;
    bool picksUp;
};

class GemTouch : public GemSceneTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(GemTouch, OnlyThePlayersCrowdPicksTheGemUpWithSoundFlightAndHapticsWhereSupported) {
    const TouchCase& touch = GetParam();
    EnemyDetect::hapticsSupported = touch.hapticsSupported;
    GemMovement& gem = addGem(gem_scene::centreOfView);
    gem.SetTarget(engine.scene().createObject("Landing"));
    engine.runFrame();  // in mid-hop

    gem.OnTriggerEnter(toucher(touch.tag));
    engine.runFrame();

    EXPECT_EQ(engine.scene().find("Gem") == nullptr, touch.picksUp);
    EXPECT_EQ(flyingImages().size(), touch.picksUp ? 1u : 0u);
    EXPECT_EQ(soundsPlayed(), touch.picksUp ? std::vector<std::string>{"gem"} : std::vector<std::string>{});
    const bool heavyImpact = touch.picksUp && touch.hapticsSupported;
    EXPECT_EQ(hapticsPlayed(),
              heavyImpact ? std::vector{host::HapticPreset::HeavyImpact} : std::vector<host::HapticPreset>{});
}

INSTANTIATE_TEST_SUITE_P(Touchers, GemTouch,
                         ::testing::Values(TouchCase{"Player", true, true}, TouchCase{"Player", false, true},
                                           TouchCase{"Enemy", true, false}, TouchCase{"Untagged", true, false}),
                         [](const auto& test) {
                             // Player appears twice in the list, and GoogleTest needs unique
                             // names, so the suffix tells the two cases apart.
                             return std::string(test.param.tag) + (test.param.hapticsSupported ? "WithHaptics" : "");
                         });

TEST_F(GemSceneTest, ATouchInTheSameStepAsThePickUpStartsNoSecondFlight) {
    GemMovement& gem = addGem(gem_scene::centreOfView);
    gem.OnTriggerEnter(toucher("Player"));
    // No frame runs between the two touches, so the gem object still exists when the second
    // collider reaches it.
    gem.OnTriggerEnter(toucher("Player"));
    EXPECT_EQ(flyingImages().size(), 1u);
    EXPECT_EQ(soundsPlayed().size(), 1u);
}

}  // namespace
