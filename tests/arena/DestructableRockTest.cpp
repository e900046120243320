/*
 * Presses keys through an installed input module and checks that C, but not B, replaces the rock
 * by one copy of its broken template with the same position and turn.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/DestructableRock.h"
#include "host/input/InputModule.h"

namespace {

TEST(DestructableRockTest, HoldingCReplacesTheRockByItsBrokenVersion) {
    propstest::PropsScene world;
    host::GameObject& rock = world.object("Rock", {1.0f, 0.0f, 2.0f});
    rock.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    rock.addComponent<DestructableRock>().destroyedRock = world.templateObject("Broken rock");
    host::InputModule& input = host::InputModule::install(world.engine);
    input.keyDown(host::Key::B);
    world.engine.runFrames(2);
    EXPECT_EQ(world.count("Rock"), 1) << "another key";

    input.keyDown(host::Key::C);
    // The key stays down for three frames, so a rock that broke more than once would leave several
    // copies for the size check below.
    world.engine.runFrames(3);  // held over several frames
    EXPECT_EQ(world.count("Rock"), 0);
    const auto broken = world.roots("Broken rock");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->transform().position(), (Vec3{1.0f, 0.0f, 2.0f}));
    EXPECT_NEAR(broken[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
