/*
 * Turns a parent object under a child with a RotationFixer and checks after each frame that the
 * child's world rotation still equals desiredRotation.
 */
#include <gtest/gtest.h>

#include "common/Quat.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "movement/RotationFixer.h"

namespace {

TEST(RotationFixerTest, HoldsTheWorldOrientationWhileTheParentTurns) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 60);
    host::GameObject& crowd = engine.scene().createObject("PLAYER");
    host::GameObject& canvas = engine.scene().createObject("Canvas", &crowd);
    auto& fixer = canvas.addComponent<RotationFixer>();
    // The held orientation follows a changed setting at once.
    const struct {
        float yaw;
        Vec3 desired;
    } cases[] = {{45.0f, {30.0f, 180.0f, 0.0f}}, {200.0f, {30.0f, 180.0f, 0.0f}}, {90.0f, {0.0f, -30.0f, 10.0f}}};
    for (const auto& c : cases) {
        // Set anew before each frame: the first two rows change only the parent's yaw, the third
        // changes the setting as well.
        fixer.desiredRotation = c.desired;
        crowd.transform().setEulerAngles({0.0f, c.yaw, 0.0f});
        engine.runFrame();
        // The dot product of two unit quaternions is 1 when they are equal.
        EXPECT_NEAR(dot(canvas.transform().rotation(), Quat::fromEuler(c.desired)), 1.0f, 1e-6f) << c.yaw;
    }
}

}  // namespace
