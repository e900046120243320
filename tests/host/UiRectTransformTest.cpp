/*
 * Checks how a rectangle's anchors, pivot, position and size turn into a place on the screen,
 * alone, nested, and under overlay and world-space canvases. The fixture supplies an engine and a
 * canvas; tests add rectangles below it, set their public fields and compare the computed
 * rectangles with numbers worked out for the default 1080 by 1920 screen, unless they resize it.
 * Fields may be changed between reads, and the next read reflects them without a frame being run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiTestScene.h"
#include "host/core/SharedFields.h"
#include "host/view/Screen.h"

using namespace host;

namespace {

// Compares each component with a small tolerance to allow for float rounding.
void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiRectTransformTest : public ::testing::Test {
protected:
    void SetUp() override { SharedFields::resetAll(); }
    void TearDown() override { SharedFields::resetAll(); }
    Engine engine;
    Scene& scene = engine.scene();
    // Built from scene, which is built from engine, so the order of these members matters.
    GameObject& canvas = uitest::makeCanvas(scene, "Canvas");
};

TEST_F(UiRectTransformTest, AnchorsPivotPositionAndSizePlaceARectangleInAFullScreenParent) {
    // One rectangle serves all cases, so each case has to set all five layout fields or it would
    // inherit values from the one before.
    auto& rect = scene.createObject("element", &canvas).addComponent<RectTransform>();
    const struct {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    } cases[] = {
        {"bottom-left anchors: the position is a screen position",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {540, 320},
         {100, 100},
         {490, 270, 100, 100}},
        {"centred anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 50}, {870, 1860, 200, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, 30, 1080, 100}},
        {"stretched pivot off centre", {0.25f, 0}, {0.75f, 0}, {0, 0}, {10, 0}, {20, 40}, {280, 0, 560, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        // The size is the anchor span plus sizeDelta, and the pivot point sits at its fraction of
        // that span plus the position. In the last case the anchors span 270 to 810, so the width
        // is 540 + 20 = 560 and the left edge, with pivot 0, is 270 + 10 = 280.
        expectRect(rect.screenRect(), c.expected);
        expectRect(rect.rect(), c.expected);  // the parent covers the screen from (0, 0)
    }
    EXPECT_EQ(rect.screenPosition(), (Vec2{280, 0}));  // the pivot of the last case
}

TEST_F(UiRectTransformTest, ANestedRectangleIsPlacedInItsParentRectangle) {
    GameObject& panelObject = scene.createObject("panel", &canvas);
    auto& panel = uitest::placeRect(panelObject, {100, 200, 400, 300});
    // Has no RectTransform, so the child's parent rectangle is looked up past it, on the panel.
    GameObject& between = scene.createObject("group without rectangle", &panelObject);
    auto& child = scene.createObject("child", &between).addComponent<RectTransform>();
    child.anchoredPosition = {10, 0};
    child.sizeDelta = {50, 50};

    EXPECT_EQ(child.parentRect(), &panel);
    // Anchors and pivot keep their centred defaults: the pivot lands at (200 + 10, 150) in the 400
    // by 300 panel, and half the size is taken off to get (185, 125). The screen rectangle adds
    // the panel's corner (100, 200).
    expectRect(child.rect(), {185, 125, 50, 50});
    expectRect(child.screenRect(), {285, 325, 50, 50});
    EXPECT_EQ(panel.screenToLocalPoint({110, 210}), (Vec2{10, 10}));

    // Solved back into anchoredPosition: (150, 250) is (50, 50) inside the panel, less the anchor
    // point (200, 150) gives (-150, -100).
    child.setScreenPosition({150, 250});
    EXPECT_EQ(child.screenPosition(), (Vec2{150, 250}));
    EXPECT_EQ(child.anchoredPosition, (Vec2{-150, -100}));
}

TEST_F(UiRectTransformTest, AnOverlayCanvasCoversTheScreenWhateverItsOwnFields) {
    auto& top = *canvas.getComponent<RectTransform>();
    top.sizeDelta = {10, 10};
    top.anchoredPosition = {300, 300};
    Screen::of(engine).setSize(800, 600);
    expectRect(top.screenRect(), {0, 0, 800, 600});
    auto& stretched = scene.createObject("panel", &canvas).addComponent<RectTransform>();
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 1};
    stretched.sizeDelta = {0, 0};
    expectRect(stretched.screenRect(), {0, 0, 800, 600});

    EXPECT_THROW(Screen::of(engine).setSize(0, 600), std::invalid_argument);
    EXPECT_THROW(Screen::of(engine).setSize(800, -1), std::invalid_argument);
    // A refused size leaves the earlier one in force.
    EXPECT_EQ(Screen::of(engine).width(), 800);
}

TEST_F(UiRectTransformTest, AWorldSpaceCanvasIsCentredWhereItsCameraProjectsIt) {
    GameObject& cameraObject = scene.createObject("camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<Camera>();
    GameObject& hanging = uitest::makeCanvas(scene, "over crowd");
    hanging.getComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    hanging.transform().setPosition({0, 0, 10});
    auto& top = *hanging.getComponent<RectTransform>();
    top.sizeDelta = {200, 40};

    // The canvas lies straight ahead of the camera, so its centre projects to the screen centre
    // (540, 960); half of 200 by 40 is taken off to get the corner.
    expectRect(top.screenRect(), {440, 940, 200, 40});
    cameraObject.setTag("Untagged");  // no camera at all: placed at the origin, not visible
    EXPECT_FALSE(hanging.getComponent<Canvas>()->isVisible());
    expectRect(top.screenRect(), {-100, -20, 200, 40});
}

}  // namespace
