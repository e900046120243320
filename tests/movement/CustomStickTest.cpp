/*
 * Drives the on-screen stick with simulated pointer events and checks the knob's place and
 * opacity, the value the stick reports and the crowd it moves. The fixture builds the scene and
 * starts the match; touchDown(), dragTo() and release() then each send one event and run one
 * frame, so its effects can be read straight afterwards. A touch sets the centre, a drag shows the
 * knob and gives a value, and a release puts everything back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "StickScene.h"
#include "host/view/Screen.h"

namespace {

using stick_scene::StickSceneTest;

constexpr float hiddenAlpha = 0.0f;
constexpr float shownAlpha = 0.3f;
constexpr Vec2 touchPoint{200.0f, 900.0f};

class CustomStickTest : public StickSceneTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before build() and startMatch() use it.
        StickSceneTest::SetUp();
        build();
        startMatch();
    }
    void touchDown(Vec2 at) {
        input.pointerDown(at);
        engine.runFrame();
    }
    void dragTo(Vec2 at) {
        input.pointerMove(at);
        engine.runFrame();
    }
    void release(Vec2 at) {
        input.pointerUp(at);
        engine.runFrame();
    }
    float knobAlpha() const { return stick->image->color.a; }
    Vec2 knobPosition() const { return stickRect->anchoredPosition; }
    Vec2 stickValue() const { return controller->joystick.readValue2D(); }
};

TEST_F(CustomStickTest, TheStickWaitsHiddenAtHomeAndTakesTouchesAnywhere) {
    // Home is half the screen width and a sixth of its height: 1080 / 2 = 540 and 1920 / 6 = 320.
    EXPECT_EQ(knobPosition(), (Vec2{540.0f, 320.0f}));
    EXPECT_TRUE(stick->isTransparent);
    EXPECT_EQ(knobAlpha(), hiddenAlpha);
    // A whole screen width or height on each side, so the touch area covers the screen wherever
    // the knob stands.
    EXPECT_EQ(stick->image->touchMargins, (host::Margins{1080.0f, 1920.0f, 1080.0f, 1920.0f}));
}

TEST_F(CustomStickTest, AHeldTouchKeepsTheStickHiddenUntilTheFingerMovesThenShowsTheKnobAroundIt) {
    touchDown(touchPoint);
    engine.runFrames(5);
    EXPECT_TRUE(stick->isTransparent);
    EXPECT_EQ(knobAlpha(), hiddenAlpha);
    // The centre moves to where the finger landed, and later drags are measured from there.
    EXPECT_EQ(stick->m_StartPos, (Vec3{touchPoint.x, touchPoint.y, 0.0f}));
    EXPECT_EQ(crowdPosition().x, 0.0f);
    EXPECT_EQ(crowdPosition().z, 0.0f);

    dragTo(touchPoint + Vec2{20.0f, 15.0f});
    EXPECT_FALSE(stick->isTransparent);
    EXPECT_FLOAT_EQ(knobAlpha(), shownAlpha);
    EXPECT_EQ(knobPosition(), (touchPoint + Vec2{20.0f, 15.0f}));
    // The drag is divided by a range of 50: 20 / 50 = 0.4 and 15 / 50 = 0.3.
    EXPECT_FLOAT_EQ(stickValue().x, 0.4f);
    EXPECT_FLOAT_EQ(stickValue().y, 0.3f);
}

TEST_F(CustomStickTest, ADragBeyondTheRangeKeepsTheKnobOnItsCircleAndGivesAUnitValue) {
    touchDown(touchPoint);
    // This drag is 500 long in direction (-0.6, 0.8). Cut to the range of 50, it puts the knob at
    // (-30, 40) from the touch, with a value of length 1.
    dragTo(touchPoint + Vec2{-300.0f, 400.0f});
    EXPECT_FLOAT_EQ(knobPosition().x, touchPoint.x - 30.0f);
    EXPECT_FLOAT_EQ(knobPosition().y, touchPoint.y + 40.0f);
    EXPECT_FLOAT_EQ(stickValue().x, -0.6f);
    EXPECT_FLOAT_EQ(stickValue().y, 0.8f);
    EXPECT_FLOAT_EQ(stickValue().length(), 1.0f);
}

TEST_F(CustomStickTest, AReleaseStopsTheCrowdHidesTheKnobAndSendsItHome) {
    touchDown(touchPoint);
    dragTo(touchPoint + Vec2{50.0f, 0.0f});
    engine.runFrames(10);
    const Vec3 stoppedAt = crowdPosition();
    // Without real movement first, the later check that the crowd stands still would prove
    // nothing.
    ASSERT_GT(stoppedAt.x, 0.0f);
    release(touchPoint + Vec2{50.0f, 0.0f});
    engine.runFrames(10);
    EXPECT_EQ(stickValue(), Vec2::zero());
    // The position was read before the release, so the crowd may not move even in the release
    // frame itself.
    EXPECT_EQ(crowdPosition().x, stoppedAt.x);
    EXPECT_TRUE(stick->isTransparent);
    EXPECT_EQ(knobAlpha(), hiddenAlpha);
    EXPECT_EQ(knobPosition(), (Vec2{540.0f, 320.0f}));
    EXPECT_EQ(stick->m_StartPos, (Vec3{540.0f, 320.0f, 0.0f}));
}

TEST_F(CustomStickTest, HomeFollowsTheScreenSize) {
    host::Screen::of(engine).setSize(720, 1280);
    // A touch and release follow the resize because the release is what sends the knob home, now
    // to 720 / 2 and 1280 / 6.
    touchDown(touchPoint);
    release(touchPoint);
    EXPECT_FLOAT_EQ(knobPosition().x, 360.0f);
    EXPECT_FLOAT_EQ(knobPosition().y, 1280.0f / 6.0f);
}

TEST_F(CustomStickTest, PointerEventsWithoutTheirDataAreRefusedAndChangeNothing) {
    // A proper press comes first, so there is a stored position that the refused events could have
    // overwritten.
    touchDown(touchPoint);
    const Vec2 pressedAt = stick->m_PointerDownPos;
    EXPECT_THROW(stick->OnPointerDown(nullptr), std::invalid_argument);
    EXPECT_THROW(stick->OnDrag(nullptr), std::invalid_argument);
    engine.runFrame();
    EXPECT_EQ(stick->m_PointerDownPos, pressedAt);
    EXPECT_TRUE(stick->isTransparent);
    EXPECT_EQ(knobPosition(), (Vec2{540.0f, 320.0f}));
    EXPECT_EQ(stickValue(), Vec2::zero());
}

TEST_F(CustomStickTest, EveryReleaseRearmsTheArenaGun) {
    host::GameObject& gun = engine.scene().createObject("Gun");
    gun.setTag("PlayerGun");
    host::GameObject& projectile = engine.scene().createObject("Gun Shot Projectile", &gun);
    for (int shot = 0; shot < 2; ++shot) {
        // Switched off again in each round, so the second pass shows that re-arming is not a
        // one-time effect.
        projectile.setActive(false);
        touchDown(touchPoint);
        // The press alone must leave the projectile off; the release switches it on.
        EXPECT_FALSE(projectile.activeSelf());
        release(touchPoint);
        EXPECT_TRUE(projectile.activeSelf());
    }
}

}  // namespace
