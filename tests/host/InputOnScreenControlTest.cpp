/*
 * Checks the way from an on-screen stick to game code: pointer events reach a UI control, which
 * writes a value to a virtual control path, and an input action bound to the same path delivers it
 * to a component. The fixture builds one stick and one reader and joins them by nothing but that
 * path. Input is sent between frames, and what the reader saw in its update is compared after the
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "UiTestScene.h"
#include "host/core/SharedFields.h"
#include "host/input/InputAction.h"
#include "host/input/InputModule.h"
#include "host/input/OnScreenControl.h"
#include "host/view/Screen.h"

using namespace host;

namespace {

constexpr const char* stickPath = "<Gamepad>/leftStick";

// A floating stick: the press sets the centre, drags give the offset within a 50-pixel range as a value.
class TestStick : public ComponentOf<TestStick, OnScreenControl>, public PointerHandler {
public:
    Vec2 centre;
    void OnPointerDown(const PointerEventData* data) override { centre = PointerEventData::require(data).position; }
    void OnDrag(const PointerEventData* data) override {
        const Vec2 offset = PointerEventData::require(data).position - centre;
        const float range = 50.0f;
        // Dividing by the larger of range and length keeps the result within unit length and
        // avoids a division by zero at the centre. An offset of 25 gives 25 / 50 = 0.5; an offset
        // of 100 gives 100 / 100 = 1.
        sendValueToControl(offset * (1.0f / std::max(range, offset.length())));
    }
    void OnPointerUp(const PointerEventData*) override { sendValueToControl(Vec2::zero()); }
};

// Reads its movement action every frame, as a player controller does.
class StickReader : public ComponentOf<StickReader> {
public:
    InputAction joystick = InputAction::value2D(stickPath);
    Vec2 readThisFrame;
    int cancels = 0;
    void OnCreated() override {
        joystick.onCancelled([this] { ++cancels; });
    }
    void OnEnabled() override { joystick.enable(engine()); }
    void OnDisabled() override { joystick.disable(); }
    // Updates come after the input stage, so this sees the value sent in the same frame.
    void OnUpdate() override { readThisFrame = joystick.readValue2D(); }
};

class InputOnScreenControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
        GameObject& canvas = uitest::makeCanvas(engine.scene(), "Canvas");
        GameObject& knob = uitest::makeImage(canvas, "stick", {490, 270, 100, 100});
        const Screen& screen = Screen::of(engine);
        const auto width = static_cast<float>(screen.width()), height = static_cast<float>(screen.height());
        // Margins of a full screen width and height on each side make the knob's touch area cover
        // the screen wherever on it the knob sits.
        knob.getComponent<Image>()->touchMargins = {width, height, width, height};
        stick = &knob.addComponent<TestStick>();
        // This must equal the path the reader's action is bound to, and must be set before the
        // stick sends its first value.
        stick->controlPath = stickPath;
        reader = &engine.scene().createObject("crowd").addComponent<StickReader>();
        // Runs the new scene for one frame, so the tests start from objects that have already been
        // updated once.
        engine.runFrame();
    }
    Engine engine;
    InputModule& input = InputModule::install(engine);
    TestStick* stick = nullptr;
    StickReader* reader = nullptr;
};

TEST_F(InputOnScreenControlTest, TheStickValueReachesTheActionBoundToItsPathInTheSameFrame) {
    input.pointerDown({100, 1500});  // far outside the knob: its margins take the whole screen
    // Press and drag are handled in one frame and in order; the drag needs the centre set by the
    // press.
    input.pointerMove({125, 1500});
    engine.runFrame();
    EXPECT_EQ(reader->readThisFrame, (Vec2{0.5f, 0}));

    input.pointerMove({100, 1400});  // beyond the range: a unit value
    engine.runFrame();
    EXPECT_EQ(reader->readThisFrame, (Vec2{0, -1}));

    input.pointerUp({100, 1400});
    engine.runFrame();
    EXPECT_EQ(reader->readThisFrame, Vec2::zero());
    // Returning to zero cancels the action once; the change from (0.5,0) to (0,-1) must not have
    // cancelled it.
    EXPECT_EQ(reader->cancels, 1);
}

TEST_F(InputOnScreenControlTest, AValueWrittenOutsideTheInputStageIsReadFromTheNextOne) {
    stick->sendValueToControl({0, 1});
    // The value is sent between frames, and the action keeps its old value until the next input
    // stage evaluates it.
    EXPECT_EQ(reader->joystick.readValue2D(), Vec2::zero());
    engine.runFrame();
    EXPECT_EQ(reader->readThisFrame, (Vec2{0, 1}));
}

TEST_F(InputOnScreenControlTest, AControlNeedsAVirtualControlPath) {
    // A path of the real touch screen is refused, because an on-screen control writes to virtual
    // controls. The check comes when a value is sent, as assigning `controlPath` is a plain write
    // to a field.
    for (const char* path : {"", "<Touchscreen>/primaryTouch/position"}) {
        SCOPED_TRACE(path);
        stick->controlPath = path;
        EXPECT_THROW(stick->sendValueToControl({1, 0}), std::invalid_argument);
    }
}

}  // namespace
