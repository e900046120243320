#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "DataFolderScratch.h"
#include "common/StoredKeys.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/replay/ReplayPlayer.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayRecorder.h"
#include "host/services/SocialClient.h"
#include "host/store/Store.h"
#include "host/ui/RectTransform.h"
#include "host/view/Screen.h"

namespace {

using Type = host::InputEvent::Type;

// What an engine's input stage applied, frame by frame, and what its social client was told about the window.
struct Observed {
    std::vector<std::pair<uint64_t, host::InputEvent>> applied;  // frame number, event
    std::vector<bool> visibility;

    bool operator==(const Observed&) const = default;
};

void observe(host::Engine& engine, Observed& observed) {
    host::InputModule::install(engine).setEventTap([&engine, &observed](const host::InputEvent& event) {
        observed.applied.emplace_back(engine.time().frameCount, event);
    });
    engine.social().initialize({}, [&observed](bool shown) { observed.visibility.push_back(shown); });
}

class ReplayRecorderTest : public ::testing::Test {
protected:
    void SetUp() override { host::SharedFields::resetAll(); }
    void TearDown() override { host::SharedFields::resetAll(); }

    DataFolderScratch folder;
    std::filesystem::path file = folder.path() / "session.replay";
};

// A session at uneven frame times with a finger, a key, the window hidden and shown and the screen resized is
// recorded and played on a fresh engine: the same events reach its input stage in the same frames, the same
// reports reach its social client, its clock and screen end the same, and its store starts from the recorded keys.
TEST_F(ReplayRecorderTest, APlayedRecordingGivesTheInputStageTheSameEventsInTheSameFrames) {
    host::Engine recorded;
    recorded.store().setInt(storedKeys::level, 3);
    recorded.store().setInt(storedKeys::yearPoints, 250);
    Observed live;
    recorded.social().initialize({}, [&live](bool shown) { live.visibility.push_back(shown); });
    host::ReplayRecorder recorder(recorded, file, {7, 42, 1080, 1920, {{"program", "test"}}, {}});
    host::InputModule& input = *host::InputModule::find(recorded);
    const auto runFrame = [&](float seconds) {
        recorded.runFrame(seconds);
        recorder.endFrame();
    };
    input.pointerDown({540.0f, 710.5f});
    runFrame(0.016f);
    input.pointerMove({600.0f, 800.0f});
    input.keyDown(host::Key::Space);
    recorder.noteVisibility(false);
    recorded.social().reportVisibility(false);
    runFrame(0.021f);
    runFrame(2.5f);  // a long stall, longer than the engine lets one frame's scaled time be
    host::Screen::of(recorded).setSize(720, 1280);
    recorder.noteVisibility(true);
    recorded.social().reportVisibility(true);
    input.pointerUp({600.0f, 800.0f});
    input.keyUp(host::Key::Space);
    runFrame(0.0f);
    recorder.finish();

    const host::Replay replay = host::ReplayReader::read(file);
    ASSERT_EQ(replay.frames.size(), 4u);
    EXPECT_EQ(replay.header.seed, 42u);
    EXPECT_EQ(replay.header.contentDigest, 7u);
    EXPECT_EQ(replay.header.store,
              (std::vector<host::ReplayHeader::StoreEntry>{{storedKeys::level, 3}, {storedKeys::yearPoints, 250}}));
    EXPECT_EQ(replay.frames[2].seconds, 2.5f);
    EXPECT_EQ(replay.frames[3].events.front(), host::ReplayEvent(host::ScreenResize{720, 1280}));

    host::SharedFields::resetAll();
    host::Engine played;
    host::Screen::of(played).setSize(100, 100);
    played.setFixedFrameTime(1.0f / 60.0f);
    Observed replayed;
    observe(played, replayed);
    played.store().setInt(storedKeys::speed, 9);  // a store that is not empty is given the recorded keys on top
    host::ReplayPlayer player(played, replay);
    EXPECT_EQ(played.store().entries(),
              (std::vector<std::pair<std::string, int>>{
                  {storedKeys::level, 3}, {storedKeys::speed, 9}, {storedKeys::yearPoints, 250}}));
    EXPECT_EQ(host::Screen::of(played).width(), 1080);
    while (player.runFrame()) {
    }

    EXPECT_EQ(player.framesPlayed(), 4u);
    EXPECT_EQ(replayed.applied, (std::vector<std::pair<uint64_t, host::InputEvent>>{
                                    {1, {Type::PointerDown, {540.0f, 710.5f}, {}}},
                                    {2, {Type::PointerMove, {600.0f, 800.0f}, {}}},
                                    {2, {Type::KeyDown, {}, host::Key::Space}},
                                    {4, {Type::PointerUp, {600.0f, 800.0f}, {}}},
                                    {4, {Type::KeyUp, {}, host::Key::Space}},
                                }));
    EXPECT_EQ(replayed.visibility, live.visibility);
    EXPECT_EQ(played.time().unscaledTime, recorded.time().unscaledTime);
    EXPECT_EQ(played.time().time, recorded.time().time);
    EXPECT_EQ(host::Screen::of(played).width(), 720);
    EXPECT_EQ(host::Screen::of(played).height(), 1280);
    EXPECT_EQ(played.random().range(0, 1000000), host::Random(42).range(0, 1000000));
}

// A world object and an interface panel, moved the same way before every frame of a recording and of its playback,
// until `divergeAt` (frame number from 1): from there on, `move` gives the world object another position in the
// playback (`world`) or moves only the panel (`!world`).
struct MovedScene {
    host::GameObject* mover = nullptr;
    host::GameObject* panel = nullptr;

    explicit MovedScene(host::Engine& engine)
        : mover(&engine.scene().createObject("Mover")), panel(&engine.scene().createObject("Panel")) {
        panel->addComponent<host::RectTransform>();
    }
    void move(int frame, bool diverged, bool world) {
        const float x = static_cast<float>(frame) * 0.1f;
        mover->transform().setLocalPosition({diverged && world ? std::nextafter(x, 1e9f) : x, 0.0f, 0.0f});
        panel->transform().setLocalPosition({diverged && !world ? -x : x, 0.0f, 0.0f});
    }
};

// Every 60 frames the recording keeps the digest of the game's state; a playback compares its own with it and
// names the first checked frame where the world differs, even by the last bit of one position. Interface layout,
// which follows the fonts of the machine that draws it, does not count.
TEST_F(ReplayRecorderTest, APlaybackThatGoesItsOwnWayIsCaughtAtTheFirstCheckedFrameAfterIt) {
    {
        host::Engine recorded;
        MovedScene scene(recorded);
        host::ReplayRecorder recorder(recorded, file, {1, 2, 1080, 1920, {}, {}});
        for (int frame = 1; frame <= 150; ++frame) {
            scene.move(frame, false, true);
            recorded.runFrame(1.0f / 60.0f);
            recorder.endFrame();
        }
        recorder.finish();
    }
    const host::Replay replay = host::ReplayReader::read(file);
    ASSERT_EQ(replay.states.size(), 2u);
    EXPECT_EQ(replay.states[1].frames, 120u);

    const struct {
        const char* what;
        int divergeAt;
        bool world;
        std::optional<std::size_t> caught;
    } cases[] = {
        {"the same game", 1000, true, std::nullopt},
        {"the world differs from frame 61", 61, true, 120},
        {"the world differs from frame 60", 60, true, 60},
        {"the world differs after the last check", 121, true, std::nullopt},
        {"only the interface differs", 1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::SharedFields::resetAll();
        host::Engine played;
        MovedScene scene(played);
        host::ReplayPlayer player(played, replay);
        for (int frame = 1; frame <= 150; ++frame) {
            scene.move(frame, frame >= c.divergeAt, c.world);
            ASSERT_TRUE(player.runFrame());
            if (frame < 60) {
                EXPECT_EQ(player.firstDifferentFrame(), std::nullopt);
            }
        }
        EXPECT_EQ(player.firstDifferentFrame(), c.caught);
    }
}

}  // namespace
