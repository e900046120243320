/*
 * Checks two spinning components under turned parents: Rotate turns about the object's own axes,
 * while Rotate_self sets a world rotation from a yaw that it counts up itself. Frames last 1/50 s,
 * so 50 of them make one second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PropsScene.h"
#include "arena/Rotate.h"
#include "arena/Rotate_self.h"

namespace {

TEST(RotateTest, SpinsAboutItsOwnAxesBySpeedTimesRate) {
    propstest::PropsScene world;
    host::GameObject& parent = world.object("parent");
    // Tips the coin's own y axis away from the world's, so a spin about the world axis would not
    // pass.
    parent.transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    host::GameObject& coin = world.object("coin", {}, &parent);
    auto& rotate = coin.addComponent<Rotate>();
    rotate.speed = 2.0f;
    rotate.eulerAngles = {0.0f, 22.5f, 0.0f};
    // 2 times 22.5 gives 45 degrees per second.
    world.engine.runFrames(50);  // one second: 45 degrees about its own y
    EXPECT_NEAR(coin.transform().localEulerAngles().y, 45.0f, 0.05f);
}

TEST(Rotate_selfTest, TheYawGrowsBySpeedAndFallsBackToZeroWhenItWouldPass360) {
    propstest::PropsScene world;
    host::GameObject& parent = world.object("parent");
    parent.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    host::GameObject& sign = world.object("sign", {}, &parent);
    auto& spin = sign.addComponent<Rotate_self>();
    spin.speed = 90.0f;
    spin.x = 10.0f;
    spin.z = 5.0f;

    world.engine.runFrames(50);  // one second
    EXPECT_NEAR(spin.num, 90.0f, 1e-3f);
    const Vec3 world1 = sign.transform().eulerAngles();  // world rotation, the parent's turn aside
    EXPECT_NEAR(world1.x, 10.0f, 0.01f);
    EXPECT_NEAR(world1.y, 90.0f, 0.01f);
    EXPECT_NEAR(world1.z, 5.0f, 0.01f);

    std::vector<double> wraps;
    float previous = spin.num;
    // At 1.8 degrees a frame, a full turn takes 200 frames or 4 s. These 400 frames run from 1 s
    // to 9 s and so hold two wraps, and the tolerance of 0.05 s allows for a frame or two of
    // rounding.
    for (int frame = 0; frame < 400; ++frame) {
        world.engine.runFrame();
        EXPECT_LE(spin.num, 360.0f);
        if (spin.num < previous) {
            EXPECT_EQ(spin.num, 0.0f);
            EXPECT_GT(previous + 90.0f * propstest::frameTime, 360.0f) << "wrapped before passing 360";
            wraps.push_back(world.engine.time().time);
        }
        previous = spin.num;
    }
    ASSERT_EQ(wraps.size(), 2u);
    EXPECT_NEAR(wraps[0], 4.0, 0.05);
    EXPECT_NEAR(wraps[1], 8.0, 0.05);
}

}  // namespace
