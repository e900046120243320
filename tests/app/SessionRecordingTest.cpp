#include <gtest/gtest.h>

#include <filesystem>

#include "FakePlatform.h"
#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "app/WindowEvents.h"
#include "content/GameSetup.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/replay/ReplayPlayer.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayRecorder.h"
#include "match/GameManager.h"

namespace {

// The real game fed by a window-less platform, recorded as the desktop program records it.
class SessionRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        std::filesystem::create_directories(file.parent_path());
    }
    void TearDown() override { host::SharedFields::resetAll(); }

    FakePlatform platform{0};
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "crowd_session_recording" / "s.replay";
};

// A tap on the start control and the window hidden and shown again, at uneven frame times: the recording holds
// them in their frames, and played on a fresh engine it starts the match and ends at the same game time.
TEST_F(SessionRecordingTest, TheWindowsInputAndVisibilityAreRecordedAndPlayBackTheSame) {
    double recordedTime = 0.0;
    {
        host::Engine engine;
        engine.random().seed(7);
        AppOptions options;
        setUpGame(engine);
        WindowEvents events(platform, engine, {*PointerGesture::parseTap("20:540:710")});
        host::ReplayRecorder recorder(engine, file, GameSetup::replayHeader(options, 7));
        events.record(recorder);
        engine.loadSceneNow(bootSceneIndex);
        for (int frame = 1; frame <= 120; ++frame) {
            if (frame == 40) platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Hidden)};
            if (frame == 70) platform.events = {FakePlatform::windowEvent(PlatformEvent::Type::Shown)};
            ASSERT_TRUE(events.handleBefore(frame));
            engine.runFrame(frame % 2 == 0 ? 0.02f : 0.013f);
            recorder.endFrame();
        }
        recorder.finish();
        ASSERT_TRUE(GameManager::isGameStarted);
        recordedTime = engine.time().time;
    }

    const host::Replay replay = host::ReplayReader::read(file);
    ASSERT_EQ(replay.frames.size(), 120u);
    EXPECT_EQ(replay.header.setting("program")->value, "crowd_game");
    EXPECT_EQ(replay.frames[19].events,
              (std::vector<host::ReplayEvent>{host::InputEvent{host::InputEvent::Type::PointerDown, {540, 710}, {}}}));
    EXPECT_EQ(replay.frames[39].events, (std::vector<host::ReplayEvent>{host::VisibilityChange{false}}));
    EXPECT_EQ(replay.frames[69].events, (std::vector<host::ReplayEvent>{host::VisibilityChange{true}}));

    host::SharedFields::resetAll();
    host::Engine played;
    setUpGame(played);
    host::ReplayPlayer player(played, replay);
    played.loadSceneNow(bootSceneIndex);
    while (player.runFrame()) {
    }
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_EQ(played.time().time, recordedTime);
    EXPECT_LT(played.time().time, played.time().unscaledTime - 0.4);  // time stood still while hidden
}

}  // namespace
