/*
 * Checks that labels drawn from a component's OnDrawUI hook are held for one frame only. A
 * component draws a label with the frame number, and the test reads the list after running frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/ui/ImmediateGui.h"

using namespace host;

namespace {

// Draws one label naming the current frame.
class FrameLabel : public ComponentOf<FrameLabel> {
public:
    void OnDrawUI() override {
        ImmediateGui::of(engine()).label({30, 0, 2160, 76}, "frame " + std::to_string(time().frameCount),
                                         {76, Color::black(), TextAlignment::UpperLeft});
    }
};

TEST(UiImmediateGuiTest, LabelsAreCollectedPerFrameFromTheUiDrawHooks) {
    Engine engine;
    engine.setFixedFrameTime(1.0f / 60);
    InputModule::install(engine);
    auto& drawer = engine.scene().createObject("fps").addComponent<FrameLabel>();

    engine.runFrames(2);
    const auto& labels = ImmediateGui::of(engine).labelsThisFrame();
    // Two frames drew a label each, yet one is left, and its text shows that it is the second.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "frame 2");
    EXPECT_EQ(labels[0].rect, (Rect{30, 0, 2160, 76}));
    EXPECT_EQ(labels[0].style.fontSize, 76);
    EXPECT_EQ(labels[0].style.color, Color::black());
    EXPECT_EQ(labels[0].style.alignment, TextAlignment::UpperLeft);

    // A disabled component draws nothing, and the previous frame's label must not linger.
    drawer.setEnabled(false);
    engine.runFrame();
    EXPECT_TRUE(ImmediateGui::of(engine).labelsThisFrame().empty());
}

}  // namespace
