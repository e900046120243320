/*
 * Checks the arrows that point from the player's crowd to rival crowds, using the shared indicator
 * scene. Each test adds rivals and prepares arrows first, then calls start(), which runs the first
 * frame and shows the panel. From then on each arrow is turned by its guide, or hidden when its
 * colour has no living crowd.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/base/DevLogCapture.h"
#include "host/core/Scene.h"
#include "hud/IndicatorScene.h"

namespace {

using indicator_scene::IndicatorSceneTest;

// A ground point at `yaw` degrees (clockwise from +z, seen from above) and 10 units from the origin.
Vec3 atYaw(float yaw) {
    // Sine goes to x and cosine to z because yaw is measured from +z: 90 degrees gives (10, 0, 0).
    const float radians = yaw * std::numbers::pi_v<float> / 180.0f;
    return {10.0f * std::sin(radians), 0.0f, 10.0f * std::cos(radians)};
}

TEST_F(IndicatorSceneTest, EachArrowTakesItsGuidesYawLessNinetyAsItsZAngleAndKeepsItsOtherAngles) {
    struct Case {
        const char* color;
        float guideYaw;
        float arrowZ;
    };
    const Case cases[] = {{"Blue", 30.0f, 300.0f}, {"Green", 90.0f, 0.0f}, {"Red", 200.0f, 110.0f}};
    for (const Case& c : cases) {
        addRival(c.color, atYaw(c.guideYaw));
        // The z angle of 45 must be replaced, while x and y must survive.
        arrow(c.color).transform().setLocalEulerAngles({10.0f, 20.0f, 45.0f});
    }
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        const std::size_t slot = static_cast<std::size_t>(colorSlotOf(c.color));
        EXPECT_NEAR(lookAt->invisibleArrows[slot]->transform().eulerAngles().y, c.guideYaw, 1e-3f);
        const Vec3 euler = arrow(c.color).transform().localEulerAngles();
        // Angles just below 360 are brought next to zero, so 359.9999 compares as -0.0001 with the
        // expected 0; 300 stays 300. A guide yaw of 30 gives 30 - 90 = -60, which is 300.
        EXPECT_NEAR(std::fmod(euler.z + 0.5f, 360.0f) - 0.5f, c.arrowZ, 1e-3f);
        EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
        EXPECT_TRUE(arrow(c.color).activeSelf());
    }
}

TEST_F(IndicatorSceneTest, TheArrowOfAMissingOrWipedOutCrowdIsHiddenForGood) {
    host::GameObject& blue = addRival("Blue", atYaw(30.0f));
    addRival("Green", atYaw(90.0f));
    start();
    EXPECT_TRUE(arrow("Blue").activeSelf());
    EXPECT_FALSE(arrow("Pink").activeSelf()) << "no crowd has this colour";

    engine.scene().destroy(blue);
    engine.runFrames(2);
    EXPECT_FALSE(arrow("Blue").activeSelf());
    // Switching the arrow on by hand does not last: the next frame hides it again.
    arrow("Blue").setActive(true);
    engine.runFrame();
    EXPECT_FALSE(arrow("Blue").activeSelf());
    EXPECT_TRUE(arrow("Green").activeSelf());
}

TEST_F(IndicatorSceneTest, ACrowdWithAnUnknownColourGetsNoArrow) {
    host::DevLogCapture log(engine.devLog());
    addRival("Orange", atYaw(30.0f));
    start();
    EXPECT_TRUE(log.contains("ERROR COLOR"));
    // The unknown colour must not have taken another colour's slot.
    for (const host::Ref<host::GameObject>& enemy : lookAt->enemies) EXPECT_FALSE(enemy);
}

}  // namespace
