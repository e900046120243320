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
    canvas.addComponent<RotationFixer>().desiredRotation = {30.0f, 180.0f, 0.0f};
    for (const float yaw : {45.0f, 200.0f}) {
        crowd.transform().setEulerAngles({0.0f, yaw, 0.0f});
        engine.runFrame();
        EXPECT_NEAR(dot(canvas.transform().rotation(), Quat::fromEuler({30.0f, 180.0f, 0.0f})), 1.0f, 1e-6f) << yaw;
    }
}

}  // namespace
