/*
 * Checks the pointers at the screen's edge that lead to rival crowds. The shared scene fixture
 * supplies the camera, player and pointers; a test adds rivals, calls start() so that each crowd
 * hands over its marker, and runs frames to update the pointers. The two parameterised suites
 * cover where a pointer sits and which way it turns, and the rest cover the matching by colour and
 * the hiding of a pointer whose crowd is gone.
 */
#include <gtest/gtest.h>

#include "host/core/Scene.h"
#include "host/view/Screen.h"
#include "hud/IndicatorScene.h"

namespace {

using indicator_scene::IndicatorSceneTest;

// On an 800 x 800 screen with a field of view of 90 degrees, a marker 10 units ahead of the camera (at the origin,
// looking along +z) and 7.5 units to one side lies exactly on the 100-pixel margin.
struct BorderCase {
    const char* name;
    Vec3 marker;
    bool shown;
    Vec2 position;  // where a shown pointer sits
};

class PointerBorder : public IndicatorSceneTest, public ::testing::WithParamInterface<BorderCase> {};

// The margin itself counts as outside, so a marker exactly on it still shows its pointer.
TEST_P(PointerBorder, OutsideTheInnerPartThePointerSitsOnTheBorderInsideItIsHidden) {
    const BorderCase& test = GetParam();
    host::Screen::of(engine).setSize(800, 800);
    engine.scene().find("Main Camera")->getComponent<host::Camera>()->fieldOfView = 90.0f;
    addRival("Blue", test.marker);
    start();
    engine.runFrame();
    EXPECT_EQ(pointerShown("Blue"), test.shown);
    // A hidden pointer has no position worth comparing, so such cases leave theirs at the default.
    if (test.shown) {
        EXPECT_EQ(pointerPosition("Blue"), test.position);
        EXPECT_EQ(pointerPicture("Blue").transform().localPosition().z, 0.0f);
    }
}

// At a depth of 10 the view reaches 10 units to each side, which covers 400 pixels. A marker at
// 7.5 is therefore 300 pixels from the centre, at 100 or 700. JustInside at 7.4 is 296 away, at
// 104 and 696, and is hidden. FarRight projects far outside and is held at 700.
INSTANTIATE_TEST_SUITE_P(Markers, PointerBorder,
                         ::testing::Values(BorderCase{"OnTheLeftMargin", {-7.5f, 0.0f, 10.0f}, true, {100.0f, 400.0f}},
                                           BorderCase{"OnTheRightMargin", {7.5f, 0.0f, 10.0f}, true, {700.0f, 400.0f}},
                                           BorderCase{
                                               "OnTheBottomMargin", {0.0f, -7.5f, 10.0f}, true, {400.0f, 100.0f}},
                                           BorderCase{"OnTheTopMargin", {0.0f, 7.5f, 10.0f}, true, {400.0f, 700.0f}},
                                           BorderCase{"JustInside", {-7.4f, 7.4f, 10.0f}, false, {}},
                                           BorderCase{"FarRight", {1000.0f, 0.0f, 10.0f}, true, {700.0f, 400.0f}},
                                           // Seen mirrored at the centre; lowered by 10 x (1 + 10) and projected again
                                           // it lies far beyond the top.
                                           BorderCase{"BehindTheCamera", {0.0f, 0.0f, -10.0f}, true, {400.0f, 700.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Tests the premise of the border cases. They need the projection to be exact, since a rounding
// error towards the centre would turn a marker on the margin into a hidden one.
TEST(PointerBorderCases, TheMarginMarkersProjectExactlyOntoTheMargin) {
    host::SharedFields::resetAll();
    host::Engine engine;
    host::Screen::of(engine).setSize(800, 800);
    auto& camera = engine.scene().createObject("Camera").addComponent<host::Camera>();
    camera.fieldOfView = 90.0f;
    EXPECT_EQ(camera.worldToScreenPoint({-7.5f, 0.0f, 10.0f}).x, 100.0f);
    EXPECT_EQ(camera.worldToScreenPoint({0.0f, 7.5f, 10.0f}).y, 700.0f);
    // No fixture surrounds this test, so the shared state is reset by hand before and after.
    host::SharedFields::resetAll();
}

struct AngleCase {
    const char* name;
    Vec3 fromPlayer;
    float angle;
};

class PointerAngle : public IndicatorSceneTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(PointerAngle, ThePointerTurnsInTheDirectionFromThePlayerToTheCrowdOnTheGround) {
    // The offsets are only 5 units, so the crowd stays out of view in every direction and its
    // pointer stays visible.
    const Vec3 playerPosition{1000.0f, 0.0f, 10.0f};  // far to the right of the view, like the crowds around it
    player->transform().setPosition(playerPosition);
    addRival("Blue", playerPosition + GetParam().fromPlayer);
    start();
    engine.runFrame();
    ASSERT_TRUE(pointerShown("Blue"));
    const Vec3 euler = pointerPicture("Blue").transform().localEulerAngles();
    // The angle runs anticlockwise from the right, with +z as up: ahead is 90 and behind is 270,
    // not -90. The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(euler.z, GetParam().angle, 1e-3f);
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, PointerAngle,
                         ::testing::Values(AngleCase{"Right", {5.0f, 0.0f, 0.0f}, 0.0f},
                                           AngleCase{"Ahead", {0.0f, 0.0f, 5.0f}, 90.0f},
                                           AngleCase{"Left", {-5.0f, 0.0f, 0.0f}, 180.0f},
                                           AngleCase{"Behind", {0.0f, 0.0f, -5.0f}, 270.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(IndicatorSceneTest, EachCrowdHandsItsMarkerToThePointersOfItsColourOnly) {
    host::GameObject& blue = addRival("Blue", {1000.0f, 0.0f, 10.0f});
    addRival("Orange", {-1000.0f, 0.0f, 10.0f});
    start();
    for (const Window_QuestPointer* pointer : engine.scene().findObjectsOfType<Window_QuestPointer>()) {
        // Orange is in the scene as well, yet every pointer that isn't Blue must have no target,
        // so a crowd whose colour has no pointer gives its marker to none.
        if (pointer->color == "Blue")
            EXPECT_EQ(pointer->TargetPosition(), host::Ref<host::GameObject>(blue.child(0)));
        else
            EXPECT_FALSE(pointer->TargetPosition()) << pointer->color;
    }
}

TEST_F(IndicatorSceneTest, ThePointerWaitsForTheStartAndHidesOnceItsCrowdIsGone) {
    host::GameObject& blue = addRival("Blue", {1000.0f, 0.0f, 10.0f});
    start();
    // start() has raised the flag, so it is lowered again to test the waiting state.
    GameManager::isGameStarted = false;
    engine.runFrame();
    EXPECT_FALSE(pointerShown("Blue")) << "before the start the content's state stays";

    GameManager::isGameStarted = true;
    engine.runFrame();
    EXPECT_TRUE(pointerShown("Blue"));
    engine.scene().destroy(blue);
    // The second frame gives the pointer an update that follows the removal of the crowd.
    engine.runFrames(2);
    EXPECT_FALSE(pointerShown("Blue"));
}

}  // namespace
