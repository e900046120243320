/*
 * Checks that activating a thrower makes a copy of the star template at the scene root, which
 * flies the way the thrower faces and then disappears.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/ShrikenModel.h"
#include "arena/ShurikenCreate.h"

namespace {

TEST(ShurikenCreateTest, EachActivationThrowsAStarThatFliesAheadForAboutFortyFiveUnits) {
    propstest::PropsScene world;
    host::GameObject& star = world.templateObject("Star");
    EXPECT_EQ(star.addComponent<ShrikenModel>().speedShruiken, 100.0f);

    host::GameObject& thrower = world.object("Thrower", {0.0f, 1.0f, 0.0f});
    thrower.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    // Switched off before the component is added, so the first throw comes from the activation in
    // the loop.
    thrower.setActive(false);
    auto& create = thrower.addComponent<ShurikenCreate>();
    create.shuriken = star;

    for (int throwNumber = 0; throwNumber < 2; ++throwNumber) {
        thrower.setActive(true);
        ASSERT_EQ(world.count("Star"), 1);
        host::GameObject& thrown = *world.roots("Star")[0];
        EXPECT_EQ(create.shurikenClone.get(), &thrown);
        // 22 frames of 0.02 s at speed 100 carry the star 44 units along x.
        world.engine.runFrames(22);  // 0.44 s
        EXPECT_NEAR(thrown.transform().position().x, 44.0f, 1e-3f);
        EXPECT_NEAR(thrown.transform().position().y, 1.0f, 1e-4f);
        EXPECT_NEAR(thrown.transform().position().z, 0.0f, 1e-3f);
        world.engine.runFrame();  // 0.46 s: gone
        EXPECT_EQ(world.count("Star"), 0);
        // Readies the thrower for another activation.
        thrower.setActive(false);
    }
}

}  // namespace
