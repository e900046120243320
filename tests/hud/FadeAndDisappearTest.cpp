/*
 * Checks a pop-up that fades its image and then deactivates its own object. The expected frame
 * counts correspond to a life of 2.5 seconds, with the image fully transparent from 1.25 seconds
 * on. Activating the object starts the process, and activating it again restarts it from full
 * opacity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "hud/FadeAndDisappear.h"

using namespace host;

namespace {

class FadeAndDisappearTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        popUp = &engine.scene().createObject("PopUp");
        // Inactive before the component is added, so the first activation is the one each test
        // makes after setting its frame time.
        popUp->setActive(false);
        image = &popUp->addComponent<Image>();
        popUp->addComponent<FadeAndDisappear>();
    }
    Engine engine;
    GameObject* popUp = nullptr;
    Image* image = nullptr;
};

TEST_F(FadeAndDisappearTest, DeactivatesAtTheFirstFrameAtWhichItsTimeHasPassed) {
    struct Case {
        float frameTime;
        int framesToDisappear;
    };
    // Each count is the first whole frame at or past 2.5 seconds: with 0.3 second frames, 8 make
    // 2.4 and 9 make 2.7.
    for (const Case c : std::vector<Case>{{1.0f / 64, 160}, {1.0f / 60, 150}, {0.1f, 25}, {0.3f, 9}}) {
        engine.setFixedFrameTime(c.frameTime);
        // The object has switched itself off in the case before, so its time must also start
        // afresh here.
        popUp->setActive(true);
        engine.runFrames(c.framesToDisappear - 1);
        EXPECT_TRUE(popUp->activeSelf()) << "frame time " << c.frameTime;
        engine.runFrame();
        EXPECT_FALSE(popUp->activeSelf()) << "frame time " << c.frameTime;
    }
}

TEST_F(FadeAndDisappearTest, ImageIsTransparentFromHalfWayAndOpaqueWhenShownAgain) {
    engine.setFixedFrameTime(1.0f / 64);
    popUp->setActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    engine.runFrames(40);  // a quarter of the way
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(image->outlineColor.a, image->color.a) << "the outline fades with the picture";
    engine.runFrames(40);  // half-way
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->outlineColor.a, 0.0f);
    // Brings the total to 159 frames, one short of the 160 that deactivate it.
    engine.runFrames(79);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_TRUE(popUp->activeSelf());

    popUp->setActive(false);
    popUp->setActive(true);
    // No frame has run since the activation, so the opacity is restored by the activation itself.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(image->outlineColor.a, 1.0f);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);  // other channels untouched
}

}  // namespace
