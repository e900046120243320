/*
 * Checks that an object with KillDisable switches itself off after two seconds, and does so again
 * when reactivated.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/KillDisable.h"

namespace {

TEST(KillDisableTest, TheObjectSwitchesItselfOffTwoSecondsAfterEachActivation) {
    propstest::PropsScene world;
    host::GameObject& effect = world.object("effect");
    effect.addComponent<KillDisable>();
    for (int activation = 0; activation < 2; ++activation) {
        effect.setActive(true);
        // 1.9 s and then 2.1 s bracket the two-second limit.
        world.engine.runFor(1.9);
        EXPECT_TRUE(effect.activeSelf());
        world.engine.runFor(0.2);
        EXPECT_FALSE(effect.activeSelf());
    }
}

}  // namespace
