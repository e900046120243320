#include <gtest/gtest.h>

#include "app/ScreenMapping.h"

namespace {

TEST(ScreenMappingTest, TheLogicalScreenKeepsTheDesignSizeAlongOneSideAndFillsTheWindow) {
    const struct {
        int windowWidth, windowHeight;
        int logicalWidth, logicalHeight;
    } cases[] = {
        {540, 960, 1080, 1920},    // the design's aspect, half size
        {1080, 1920, 1080, 1920},  // full size
        {960, 960, 1920, 1920},    // square: wider than the design
        {1280, 720, 3413, 1920},   // landscape
        {540, 1200, 1080, 2400},   // taller than the design
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
        const ScreenMapping mapping(c.windowWidth, c.windowHeight);
        EXPECT_EQ(mapping.logicalWidth(), c.logicalWidth);
        EXPECT_EQ(mapping.logicalHeight(), c.logicalHeight);
    }
}

TEST(ScreenMappingTest, WindowPointsMapToLogicalPixelsFromTheBottomLeft) {
    const ScreenMapping mapping(540, 960);
    const struct {
        Vec2 window;
        Vec2 logical;
    } cases[] = {
        {{0, 0}, {0, 1920}},       // top-left corner
        {{0, 960}, {0, 0}},        // bottom-left corner
        {{540, 960}, {1080, 0}},   // bottom-right corner
        {{270, 480}, {540, 960}},  // centre
        {{100.5f, 10}, {201, 1900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "," << c.window.y);
        const Vec2 logical = mapping.toLogical(c.window);
        EXPECT_FLOAT_EQ(logical.x, c.logical.x);
        EXPECT_FLOAT_EQ(logical.y, c.logical.y);
        const Vec2 back = mapping.toWindow(logical);
        EXPECT_NEAR(back.x, c.window.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window.y, 1e-3f);
    }
}

TEST(ScreenMappingTest, AWiderWindowStretchesNothing) {
    // Equal steps in the window are equal steps on the logical screen along both axes.
    const ScreenMapping mapping(1280, 720);
    const Vec2 origin = mapping.toLogical({0, 720});
    const Vec2 step = mapping.toLogical({100, 620}) - origin;
    EXPECT_NEAR(step.x, step.y, 0.05f);
}

}  // namespace
