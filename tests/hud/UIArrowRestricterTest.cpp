/*
 * Checks that a UI element is pulled back inside limits of 90 per cent of the screen size, on each
 * axis separately. On the 1080 x 1920 screen these are 972 across and 1728 up or down, measured
 * from zero. Each case places the element, runs one frame, and compares both the position and the
 * two values the component exposes.
 */
#include <gtest/gtest.h>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/ui/RectTransform.h"
#include "hud/UIArrowRestricter.h"

namespace {

struct ClampCase {
    const char* name;
    Vec2 placed;
    Vec2 kept;
};

class UIArrowRestricterTest : public ::testing::TestWithParam<ClampCase> {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();  // the 1080 x 1920 screen
        engine.setFixedFrameTime(1.0f / 64);
    }
    host::Engine engine;
};

TEST_P(UIArrowRestricterTest, AfterTheFrameUpdatesTheAnchoredPositionIsHeldToNinetyPerCentOfTheScreen) {
    host::GameObject& element = engine.scene().createObject("Arrow");
    auto& rect = element.addComponent<host::RectTransform>();
    auto& restricter = element.addComponent<UIArrowRestricter>();
    rect.anchoredPosition = GetParam().placed;
    engine.runFrame();
    EXPECT_EQ(rect.anchoredPosition, GetParam().kept);
    EXPECT_EQ(restricter.clampedWidth, GetParam().kept.x);
    EXPECT_EQ(restricter.clampedHeight, GetParam().kept.y);
}

// TopRight exceeds both limits, 5000 becoming 972 and 1800 becoming 1728. BottomLeft is one unit
// too far across, -973 becoming -972, and OnTheLimits must come through unchanged. The names serve
// as test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Positions, UIArrowRestricterTest,
                         ::testing::Values(ClampCase{"Inside", {500.0f, -1700.0f}, {500.0f, -1700.0f}},
                                           ClampCase{"TopRight", {5000.0f, 1800.0f}, {972.0f, 1728.0f}},
                                           ClampCase{"BottomLeft", {-973.0f, -9000.0f}, {-972.0f, -1728.0f}},
                                           ClampCase{"OnTheLimits", {972.0f, -1728.0f}, {972.0f, -1728.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
