#include <gtest/gtest.h>

#include "common/Quat.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "match/GameManager.h"
#include "movement/BigHandlerRotator.h"

namespace {

constexpr float frameTime = 1.0f / 60;

// A spinner turning 90 degrees per second, with the match not yet started.
class SpinnerScene {
public:
    SpinnerScene() {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        spinner = &engine.scene().createObject("Big Handler").addComponent<BigHandlerRotator>();
        spinner->rotSpeed = 90.0f;
    }
    SpinnerScene(const SpinnerScene&) = delete;

    float angleFromRest() const { return Quat::angleBetween(spinner->transform().rotation(), Quat::identity()); }

    host::Engine engine;
    BigHandlerRotator* spinner = nullptr;
};

TEST(BigHandlerRotatorTest, SpinsAboutItsVerticalAxisUntilTheMatchStarts) {
    SpinnerScene s;
    s.engine.runFor(0.5);
    EXPECT_NEAR(s.angleFromRest(), 45.0f, 0.1f);
    EXPECT_NEAR(s.spinner->transform().up().y, 1.0f, 1e-5f);
    EXPECT_FALSE(s.spinner->stateChanged);
}

// The blend takes the shorter way round; from past half a turn the quaternion heads for the negated identity,
// which the delayed stop settles.
TEST(BigHandlerRotatorTest, AfterTheStartItEasesBackToRestAndIsPutThereWithinOneSecond) {
    for (const float startAngle : {45.0f, 200.0f, 300.0f}) {
        SCOPED_TRACE(startAngle);
        SpinnerScene s;
        s.spinner->transform().setEulerAngles({0.0f, startAngle, 0.0f});
        GameManager::isGameStarted = true;
        const double startedAt = s.engine.time().time;
        float lastAngle = s.angleFromRest();
        while (!s.spinner->isStop && s.engine.time().time < startedAt + 2.0) {
            s.engine.runFrame();
            EXPECT_LE(s.angleFromRest(), lastAngle + 1e-3f);
            lastAngle = s.angleFromRest();
        }
        EXPECT_TRUE(s.spinner->isStop);
        EXPECT_LE(s.engine.time().time, startedAt + 1.0 + frameTime + 1e-6);
        EXPECT_EQ(s.spinner->transform().rotation(), Quat::identity());
    }
}

TEST(BigHandlerRotatorTest, OnceAtRestItStaysThereForGood) {
    SpinnerScene s;
    s.spinner->smoothFactor = 1000.0f;  // reaches rest in one frame, before the delayed stop
    s.spinner->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    GameManager::isGameStarted = true;
    s.engine.runFrame();
    EXPECT_TRUE(s.spinner->isStop);
    s.spinner->transform().setEulerAngles({0.0f, 10.0f, 0.0f});
    s.engine.runFor(1.5);
    EXPECT_NEAR(s.angleFromRest(), 10.0f, 1e-3f);
}

}  // namespace
