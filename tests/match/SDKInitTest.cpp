#include <gtest/gtest.h>

#include <memory>

#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "host/services/RecordingAnalytics.h"
#include "host/services/RecordingSocial.h"
#include "match/GameManager.h"
#include "match/MatchScene.h"
#include "match/SDKInit.h"

namespace {

// The boot scene (index 0) holds the start-up object; the game scene (index 1) is the small match scene.
class SDKInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        engine.services().social = std::make_unique<host::RecordingSocial>(completion());
        engine.scenes().add(0, [](host::Scene& scene) { scene.createObject("SDK").addComponent<SDKInit>(); });
        engine.scenes().add(1, [](host::Scene& scene) { match_scene::build(scene, match_scene::Layout{}); });
    }
    virtual host::RecordingSocial::Completion completion() const {
        return host::RecordingSocial::Completion::Immediate;
    }

    // Boots and runs until the game scene has loaded.
    void bootIntoTheGame() {
        engine.loadSceneNow(0);
        engine.runFrames(4);
        ASSERT_EQ(engine.activeSceneIndex(), 1);
    }
    std::size_t startUpComponents() { return engine.scene().findObjectsOfType<SDKInit>().size(); }
    host::RecordingSocial& social() { return static_cast<host::RecordingSocial&>(engine.social()); }
    host::RecordingAnalytics& analytics() { return static_cast<host::RecordingAnalytics&>(engine.analytics()); }

    host::Engine engine;
};

TEST_F(SDKInitTest, BootStartsTheSdkThenAnalyticsAndLoadsTheGameThreeFramesAfterItsFirstFrame) {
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
    EXPECT_EQ(analytics().initializeCount(), 2);  // once more by the first GameManager
    EXPECT_NE(engine.scene().findObjectOfType<GameManager>(), nullptr);
}

TEST_F(SDKInitTest, TheOneStartUpComponentSurvivesEveryLoad) {
    bootIntoTheGame();
    SDKInit* original = SDKInit::instance.get().get();
    ASSERT_NE(original, nullptr);
    for (int reload = 0; reload < 2; ++reload) {
        engine.scene().findObjectOfType<GameManager>()->Restart();
        engine.runFrames(2);
    }
    EXPECT_EQ(engine.loadsCompleted(), 4);
    EXPECT_EQ(startUpComponents(), 1u);
    EXPECT_EQ(SDKInit::instance.get().get(), original);
    EXPECT_EQ(analytics().initializeCount(), 2);
    EXPECT_EQ(social().initializeCount(), 1);
}

TEST_F(SDKInitTest, ASecondCopyRemovesItselfButStillActivatesTheApp) {
    engine.loadSceneNow(0);
    SDKInit* original = SDKInit::instance.get().get();
    engine.loadSceneNow(0);  // the boot scene again makes a second SDKInit
    engine.runFrame();
    EXPECT_EQ(startUpComponents(), 1u);
    EXPECT_EQ(SDKInit::instance.get().get(), original);
    EXPECT_EQ(social().initializeCount(), 1);   // already initialised the second time
    EXPECT_EQ(social().activateAppCount(), 2);  // activation is sent either way
}

TEST_F(SDKInitTest, LoadingTheBootSceneAgainStillLeadsOnToTheGame) {
    bootIntoTheGame();
    const int loadsBefore = engine.loadsCompleted();
    engine.loadScene(0);  // as the gun arena's restart does
    engine.runFrame();
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    engine.runFrames(4);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.loadsCompleted(), loadsBefore + 2);
    EXPECT_EQ(startUpComponents(), 1u);
    engine.runFrames(10);
    EXPECT_EQ(engine.loadsCompleted(), loadsBefore + 2);  // one game load, not one per copy
}

TEST_F(SDKInitTest, WhileTheSdkHidesTheGameTimeStandsStill) {
    bootIntoTheGame();
    GameManager::isGameStarted = true;
    social().reportVisibility(false);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    engine.runFrames(10);
    EXPECT_EQ(GameManager::scoreTimer, 0.0f);

    social().reportVisibility(true);
    EXPECT_EQ(engine.timeScale(), 1.0f);
    engine.runFrames(64);
    EXPECT_FLOAT_EQ(GameManager::scoreTimer, 1.0f);
}

// A launch into the gun arena goes through the boot scene too; the boot scene loaded again leads into the game.
TEST_F(SDKInitTest, ALaunchIntoTheArenaStartsTheServicesAndARestartLeadsIntoTheGame) {
    engine.scenes().add(
        0, [](host::Scene& scene) { scene.createObject("SDK").addComponent<SDKInit>().launchSceneIndex = 2; });
    engine.scenes().add(2, [](host::Scene& scene) { scene.createObject("Arena"); });
    engine.loadSceneNow(0);
    engine.runFrames(4);
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_EQ(social().initializeCount(), 1);
    EXPECT_EQ(analytics().initializeCount(), 1);
    social().reportVisibility(false);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    social().reportVisibility(true);

    engine.loadScene(0);  // the arena's way back to the main menu
    engine.runFrames(5);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(startUpComponents(), 1u);
}

class SDKInitDelayedTest : public SDKInitTest {
protected:
    host::RecordingSocial::Completion completion() const override { return host::RecordingSocial::Completion::Delayed; }
};

TEST_F(SDKInitDelayedTest, ActivationWaitsForTheSdkAndAFailedStartIsOnlyLogged) {
    host::DevLogCapture log(engine.devLog());
    engine.loadSceneNow(0);
    EXPECT_EQ(social().activateAppCount(), 0);
    social().failInitialization();
    EXPECT_EQ(social().activateAppCount(), 0);
    EXPECT_TRUE(log.contains("Failed to initialize the social SDK"));
    social().completeInitialization();
    EXPECT_EQ(social().activateAppCount(), 1);
    engine.runFrames(4);  // a failed or late start does not hold the game back
    EXPECT_EQ(engine.activeSceneIndex(), 1);
}

}  // namespace
