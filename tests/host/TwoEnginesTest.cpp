#include <gtest/gtest.h>

#include <string>

#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/input/InputAction.h"
#include "host/input/InputControls.h"
#include "host/input/InputModule.h"
#include "host/ui/ImmediateGui.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"

using namespace host;

namespace {

// Counts the touches its own action sees, labels and logs each frame with its object's name.
class Probe : public ComponentOf<Probe> {
public:
    InputAction touch = InputAction::button(std::string(InputControls::touchPressPath));
    int touches = 0;

    void OnEnabled() override {
        touch.onStarted([this] { ++touches; });
        touch.enable(engine());
    }
    void OnUpdate() override { engine().devLog().write("update of " + gameObject().name()); }
    void OnDrawUI() override { ImmediateGui::of(engine()).label({0, 0, 10, 10}, gameObject().name()); }
};

// One engine with a scene of its own: a probe and a camera on an object named after the engine.
struct World {
    explicit World(const std::string& name) {
        engine.setFixedFrameTime(1.0f / 60.0f);
        GameObject& object = engine.scene().createObject(name);
        probe = &object.addComponent<Probe>();
        camera = &object.addComponent<Camera>();
    }
    Engine engine;
    InputModule& input = InputModule::install(engine);
    Probe* probe = nullptr;
    Camera* camera = nullptr;
};

// Everything an engine keeps is its own: two engines stepped side by side share no objects, handles, input actions,
// screen, labels or log lines, though their objects sit in the same handle slots.
TEST(TwoEnginesTest, EnginesSideBySideSeeNoneOfEachOthersState) {
    World left("left");
    World right("right");
    DevLogCapture leftLog(left.engine.devLog());
    DevLogCapture rightLog(right.engine.devLog());
    Screen::of(left.engine).setSize(800, 600);

    left.input.pointerDown({5, 5});
    for (int frame = 0; frame < 3; ++frame) {
        left.engine.runFrame();
        right.engine.runFrame();
    }

    // Labels and log: each engine holds its own components' lines.
    const auto& leftLabels = ImmediateGui::of(left.engine).labelsThisFrame();
    const auto& rightLabels = ImmediateGui::of(right.engine).labelsThisFrame();
    ASSERT_EQ(leftLabels.size(), 1u);
    ASSERT_EQ(rightLabels.size(), 1u);
    EXPECT_EQ(leftLabels[0].text, "left");
    EXPECT_EQ(rightLabels[0].text, "right");
    EXPECT_TRUE(leftLog.contains("update of left"));
    EXPECT_FALSE(leftLog.contains("update of right"));
    EXPECT_TRUE(rightLog.contains("update of right"));
    EXPECT_FALSE(rightLog.contains("update of left"));

    // Input: the touch reached the left engine's action only.
    EXPECT_EQ(left.probe->touches, 1);
    EXPECT_EQ(right.probe->touches, 0);

    // Objects and handles: the same slot in each table, yet each Ref reaches its own engine's object only.
    const Ref<GameObject> toLeft = left.probe->gameObject();
    const Ref<GameObject> toRight = right.probe->gameObject();
    ASSERT_EQ(toLeft.handle(), toRight.handle()) << "the fixture expects both objects in the same slot";
    EXPECT_FALSE(toLeft == toRight);
    EXPECT_EQ(toLeft.get(), &left.probe->gameObject());
    EXPECT_EQ(toRight.get(), &right.probe->gameObject());
    EXPECT_EQ(left.engine.scene().find("right"), nullptr);
    EXPECT_EQ(right.engine.scene().find("left"), nullptr);
    right.engine.scene().destroy(right.probe->gameObject());
    right.engine.runFrame();
    EXPECT_FALSE(toRight);
    EXPECT_TRUE(toLeft);
    EXPECT_EQ(right.engine.handles().liveCount(), 0u);
    EXPECT_EQ(left.engine.handles().liveCount(), 3u);  // the object and its two components

    // Screen: the left engine's size changes its own projection only.
    EXPECT_EQ(Screen::of(right.engine).width(), 1080);
    EXPECT_EQ(left.camera->worldToScreenPoint(left.camera->transform().position() + Vec3{0, 0, 10}).x, 400.0f);
}

// A Ref kept past its engine (a static game field holding one) tests false and can still be copied and reset.
TEST(TwoEnginesTest, ARefOutlivingItsEngineTestsFalse) {
    Ref<GameObject> kept;
    {
        Engine engine;
        kept = engine.scene().createObject("gone");
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    const Ref<GameObject> copy = kept;
    EXPECT_FALSE(copy);
    kept = nullptr;
    EXPECT_FALSE(kept);
}

}  // namespace
