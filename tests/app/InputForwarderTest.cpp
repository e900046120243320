/*
 * Feeds platform events through InputForwarder into a running engine and checks how the UI
 * responds. A test sends window points, the mapping turns them into logical screen points for the
 * input module, and the next frame lets buttons and the stick react, so results are read after
 * runFrame. The return value of forward tells the caller whether the event was taken as input.
 */
#include <gtest/gtest.h>

#include "app/DemoStick.h"
#include "app/InputForwarder.h"
#include "app/PlatformEvent.h"
#include "app/ScreenMapping.h"
#include "host/UiTestScene.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/ui/Button.h"

using namespace host;
using Type = PlatformEvent::Type;

namespace {

// A half-size portrait window over the 1080 x 1920 logical screen: window point (x, y) is logical (2x, 1920 - 2y).
class InputForwarderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
    }
    void send(Type type, Vec2 windowPoint) {
        EXPECT_TRUE(InputForwarder::forward({type, windowPoint}, mapping, input));
    }

    // Declaration order matters: the input module is installed into the engine and the canvas is
    // made in its scene, so the engine must be constructed first.
    Engine engine;
    InputModule& input = InputModule::install(engine);
    ScreenMapping mapping{540, 960};
    GameObject& canvas = uitest::makeCanvas(engine.scene(), "canvas");
};

TEST_F(InputForwarderTest, AClickInTheWindowReachesTheButtonUnderItOnTheLogicalScreen) {
    GameObject& touchArea = uitest::makeImage(canvas, "touch area", {0, 0, 1080, 1920});
    touchArea.addComponent<DemoStick>();
    GameObject& buttonObject =
        uitest::makeImage(canvas, "button", {340, 110, 400, 140});  // window x 170..370, y 835..905
    int clicks = 0;
    buttonObject.addComponent<Button>().onClick.addListener([&clicks] { ++clicks; });

    // Window (270, 870) is logical (540, 180), inside the button's 340..740 by 110..250. Press and
    // release both arrive before a single frame runs and still count as one click.
    send(Type::PointerDown, {270, 870});
    send(Type::PointerUp, {270, 870});
    engine.runFrame();
    EXPECT_EQ(clicks, 1);
    send(Type::PointerDown, {270, 820});  // just above the button: the touch area takes it
    send(Type::PointerUp, {270, 820});
    engine.runFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputForwarderTest, TouchDragAndReleaseDriveTheFloatingStick) {
    GameObject& touchArea = uitest::makeImage(canvas, "touch area", {0, 0, 1080, 1920});
    auto& stick = touchArea.addComponent<DemoStick>();
    GameObject& base = uitest::makeImage(touchArea, "base", {0, 0, 260, 260});
    GameObject& knob = uitest::makeImage(base, "knob", {0, 0, 120, 120});
    stick.stickBase = base;
    stick.stickKnob = knob;
    engine.runFrame();

    send(Type::PointerDown, {100, 300});  // logical (200, 1320)
    engine.runFrame();
    EXPECT_EQ(base.getComponent<RectTransform>()->screenPosition(), (Vec2{200, 1320}));
    send(Type::PointerMove, {130, 300});  // 60 logical pixels to the right
    engine.runFrame();
    EXPECT_NEAR(stick.value().x, 60.0f / stick.reach, 1e-5f);
    EXPECT_EQ(stick.value().y, 0.0f);
    // Window y 0 is logical 1920, 600 above the press at 1320. The offset is now straight up, so
    // the earlier 60 to the right is gone.
    send(Type::PointerMove, {100, 0});  // far up: held at the stick's reach
    engine.runFrame();
    EXPECT_NEAR(stick.value().y, 1.0f, 1e-5f);
    EXPECT_EQ(knob.getComponent<RectTransform>()->screenPosition(), (Vec2{200, 1320 + stick.reach}));
    // The release comes at the last dragged point, so a zero value shows the stick letting go, not
    // being dragged back.
    send(Type::PointerUp, {100, 0});
    engine.runFrame();
    EXPECT_EQ(stick.value(), Vec2::zero());
    EXPECT_FALSE(base.activeSelf());
}

TEST_F(InputForwarderTest, KeysGoToTheKeyboardAndWindowEventsAreLeftToTheCaller) {
    EXPECT_TRUE(InputForwarder::forward({Type::KeyDown, {}, Key::Space}, mapping, input));
    engine.runFrame();
    EXPECT_TRUE(input.keyboard().isPressed(Key::Space));
    for (Type other : {Type::Hidden, Type::Shown, Type::Resized, Type::Quit})
        EXPECT_FALSE(InputForwarder::forward({other, {}}, mapping, input));
}

}  // namespace
