#include <gtest/gtest.h>

#include "host/DevLogCapture.h"
#include "host/Engine.h"
#include "host/RecordingAnalytics.h"
#include "host/RecordingSocial.h"
#include "host/Shared.h"
#include "match/SDKInit.h"

namespace {

class SDKInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        engine.services().social = std::make_unique<host::RecordingSocial>(completion());
        engine.scenes().add(0, [](host::Scene& scene) { scene.createObject("SDK").addComponent<SDKInit>(); });
        engine.scenes().add(1, [](host::Scene& scene) { scene.createObject("Game"); });
    }
    virtual host::RecordingSocial::Completion completion() const { return host::RecordingSocial::Completion::Immediate; }
    host::RecordingSocial& social() { return static_cast<host::RecordingSocial&>(engine.social()); }
    host::RecordingAnalytics& analytics() { return static_cast<host::RecordingAnalytics&>(engine.analytics()); }

    host::Engine engine;
};

TEST_F(SDKInitTest, StartsTheSdkInitialisesAnalyticsAtItsFirstFrameAndLoadsTheGameThreeFramesLater) {
    engine.loadSceneNow(0);
    EXPECT_EQ(social().initializeCount(), 1);
    EXPECT_EQ(social().activateAppCount(), 1);
    EXPECT_EQ(analytics().initializeCount(), 0);
    engine.runFrame();  // first frame
    EXPECT_EQ(analytics().initializeCount(), 1);
    engine.runFrames(2);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    engine.runFrame();  // the third frame after the first ends with the load
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.scene().find("SDK"), nullptr);  // survives the load
    EXPECT_NE(engine.scene().find("Game"), nullptr);
}

TEST_F(SDKInitTest, ASecondCopyRemovesItselfButStillTalksToTheSdk) {
    engine.loadSceneNow(0);
    engine.loadSceneNow(0);  // boot scene again: a second SDKInit is created
    engine.runFrame();
    EXPECT_EQ(engine.scene().findAllWithTag("Untagged").size(), 1u);
    EXPECT_EQ(social().initializeCount(), 1);   // already initialised the second time
    EXPECT_EQ(social().activateAppCount(), 2);  // activation is sent either way
}

TEST_F(SDKInitTest, HidingTheGameStopsScaledTime) {
    engine.loadSceneNow(0);
    social().reportVisibility(false);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    social().reportVisibility(true);
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

class SDKInitDelayedTest : public SDKInitTest {
protected:
    host::RecordingSocial::Completion completion() const override { return host::RecordingSocial::Completion::Delayed; }
};

TEST_F(SDKInitDelayedTest, ActivationWaitsForTheSdkAndAFailedStartIsOnlyLogged) {
    host::DevLogCapture log;
    engine.loadSceneNow(0);
    EXPECT_EQ(social().activateAppCount(), 0);
    social().failInitialization();
    EXPECT_EQ(social().activateAppCount(), 0);
    EXPECT_TRUE(log.contains("Failed to initialize the social SDK"));
    social().completeInitialization();
    EXPECT_EQ(social().activateAppCount(), 1);
}

}  // namespace
