#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "app/WindowEvents.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/services/SocialClient.h"
#include "host/view/Screen.h"
#include "match/GameManager.h"

namespace {

// The real game from the boot scene, fed by a window-less platform of 540 x 960 points.
class WindowEventsTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60.0f;

    void SetUp() override {
        host::SharedFields::resetAll();
        setUpGame(engine);
        engine.setFixedFrameTime(frameTime);
    }

    // Handles the events before each frame and runs it, `count` times.
    void runFrames(WindowEvents& events, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(events.handleBefore(++frame));
            engine.runFrame(frameTime);
        }
    }

    FakePlatform platform{0};
    host::Engine engine;
    int frame = 0;
};

TEST_F(WindowEventsTest, HidingTheWindowStopsGameTimeAndShowingItAgainRestartsIt) {
    WindowEvents events(platform, engine, {});
    engine.loadSceneNow(bootSceneIndex);
    runFrames(events, 10);  // past the boot scene, into the game
    ASSERT_EQ(engine.timeScale(), 1.0f);

    platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Hidden)};  // hidden or minimised
    runFrames(events, 1);
    EXPECT_FALSE(events.isShown());
    EXPECT_EQ(engine.timeScale(), 0.0f);
    const double hiddenAt = engine.time().time;
    runFrames(events, 30);
    EXPECT_EQ(engine.time().time, hiddenAt);

    platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Shown)};  // shown, restored or focused again
    runFrames(events, 1);
    EXPECT_TRUE(events.isShown());
    EXPECT_EQ(engine.timeScale(), 1.0f);
    runFrames(events, 30);
    EXPECT_GT(engine.time().time, hiddenAt + 0.4);
}

TEST_F(WindowEventsTest, AScriptedTapOnTheStartControlStartsTheMatch) {
    // The start control's centre: 250 pixels under the middle of the 1080 x 1920 screen.
    WindowEvents events(platform, engine, {*PointerGesture::parseTap("20:540:710")});
    EXPECT_EQ(host::Screen::of(engine).width(), 1080);
    EXPECT_EQ(host::Screen::of(engine).height(), 1920);
    engine.loadSceneNow(bootSceneIndex);
    runFrames(events, 19);
    EXPECT_FALSE(GameManager::isGameStarted);
    runFrames(events, 3);  // pressed before frame 20, released before frame 22
    EXPECT_TRUE(GameManager::isGameStarted);
}

// Started in the gun arena, the game still goes through the boot scene: the services start, and hiding pauses.
TEST(WindowEventsArenaTest, StartedInTheArenaHidingTheWindowStillStopsGameTime) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 60.0f);
    AppOptions options;
    options.arena = true;
    FakePlatform platform{0};
    WindowEvents events(platform, engine, {});
    engine.loadSceneNow(GameSetup::install(engine, options));
    for (int frame = 1; frame <= 10; ++frame) {
        ASSERT_TRUE(events.handleBefore(frame));
        engine.runFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(engine.activeSceneIndex(), arenaSceneIndex);
    EXPECT_TRUE(engine.social().isInitialized());

    platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Hidden)};
    ASSERT_TRUE(events.handleBefore(11));
    EXPECT_EQ(engine.timeScale(), 0.0f);
}

TEST_F(WindowEventsTest, AQuitRequestEndsTheLoop) {
    WindowEvents events(platform, engine, {});
    platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Quit)};
    EXPECT_FALSE(events.handleBefore(1));
}

}  // namespace
