/*
 * Runs the label component in a bare engine with a fixed frame time and checks the single label it
 * draws in the last frame. Each case sets screen size, time scale and frame count and gives the
 * text, rectangle and font size to expect. Shared fields are reset before and after each test, so
 * no case sees state left by another.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "host/input/InputModule.h"
#include "host/ui/ImmediateGui.h"
#include "host/view/Screen.h"
#include "match/FPSDisplayer.h"

namespace {

struct Case {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    float frameTime;
    int frames;
    float timeScale;
    int screenWidth;
    int screenHeight;
    std::string text;
    host::Rect rect;
    int fontSize;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Case; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FPSDisplayerTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { host::SharedFields::resetAll(); }
    void TearDown() override { host::SharedFields::resetAll(); }
};

TEST_P(FPSDisplayerTest, LabelsTheSmoothedRealFrameTimeAndRate) {
    const Case& c = GetParam();
    host::Engine engine;
    host::Screen::of(engine).setSize(c.screenWidth, c.screenHeight);
    engine.setFixedFrameTime(c.frameTime);
    engine.setTimeScale(c.timeScale);
    host::InputModule::install(engine);
    auto& displayer = engine.scene().createObject("FPS").addComponent<FPSDisplayer>();

    // With a tenth of the gap closed per frame, 200 frames leave 0.9^200 of it, far below the one
    // decimal shown.
    engine.runFrames(c.frames);
    const auto& labels = host::ImmediateGui::of(engine).labelsThisFrame();
    // Stops the test here on a wrong count, because the lines below read labels[0].
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, c.text);
    EXPECT_EQ(displayer.text, c.text);
    EXPECT_EQ(labels[0].rect, c.rect);
    EXPECT_EQ(labels[0].style.fontSize, c.fontSize);
    EXPECT_EQ(labels[0].style.color, Color::black());
    EXPECT_EQ(labels[0].style.alignment, host::TextAlignment::UpperLeft);
}

// The width is twice the screen width (1080 gives 2160). Height and font size share one value,
// 1920 x 4 / 100 = 76.8, cut to 76.
INSTANTIATE_TEST_SUITE_P(
    Frames, FPSDisplayerTest,
    ::testing::Values(Case{"steady60", 1.0f / 60, 200, 1.0f, 1080, 1920, "16.7 ms (60 fps)", {30, 0, 2160, 76}, 76},
                      Case{"steady30", 1.0f / 30, 200, 1.0f, 1080, 1920, "33.3 ms (30 fps)", {30, 0, 2160, 76}, 76},
                      // A tenth of the first frame time: the average starts from 0.
                      Case{"firstFrame", 1.0f / 60, 1, 1.0f, 1080, 1920, "1.7 ms (600 fps)", {30, 0, 2160, 76}, 76},
                      // Real time is measured while the game stands still.
                      Case{"paused", 1.0f / 60, 200, 0.0f, 1080, 1920, "16.7 ms (60 fps)", {30, 0, 2160, 76}, 76},
                      // Whole-number division: 1280 x 4 / 100 = 51.
                      Case{"smallScreen", 1.0f / 60, 200, 1.0f, 720, 1280, "16.7 ms (60 fps)", {30, 0, 1440, 51}, 51}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
