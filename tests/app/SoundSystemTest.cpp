/*
 * Runs the sound system against a fake device and examines the 16-bit samples it was sent. The
 * fixture supplies an engine and a speaker object whose source takes the play requests; a
 * SoundSystem then collects them in update and queues mixed samples on the platform. Scripted
 * tests go through render, which repeats request, engine frame, update and playback in that order.
 * The others call update themselves to look at the queue between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "app/SoundSystem.h"
#include "common/StoredKeys.h"
#include "content/SoundNames.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/store/Store.h"
#include "host/view/AudioSource.h"
#include "hud/MusicTrack.h"

using namespace host;

namespace {

constexpr float frameSeconds = 1.0f / 60;
// 32767 * 10^(-1/20) is about 29203.6, rounded down to 29203 so that the limit itself never lies
// above -1 dBFS.
const int minusOneDbfs = static_cast<int>(std::floor(32767.0 * std::pow(10.0, -1.0 / 20.0)));

int loudest(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Working in int lets -32768 count as 32768, which int16_t cannot hold.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// One sound request of a scripted run: `count` plays of `clip` in frame `frame`.
struct Event {
    int frame;
    std::string_view clip;
    int count = 1;
};

// What a scripted run sent to the device, and the index of the first sample each frame queued.
struct Rendered {
    std::vector<int16_t> samples;
    std::vector<std::size_t> frameStarts;
};

// The engine, its store and the speaker last for a whole test, so several renders in one test
// share them, while each render gets its own platform and SoundSystem.
class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        // Keeps the engine's frames as long as the time that render passes to update, whatever the
        // real speed of the test.
        engine.setFixedFrameTime(frameSeconds);
    }

    // A source for the requests, with the match's music under them unless told otherwise.
    void addSpeaker(bool withMusic = true) {
        GameObject& speaker = engine.scene().createObject("speaker");
        source = &speaker.addComponent<AudioSource>();
        if (!withMusic) return;
        auto& music = speaker.addComponent<MusicTrack>();
        music.menuMusic = {std::string(sound_names::matchMusic)};
    }

    // Plays `frames` frames of the events at `rate`, the device playing one frame's length of sound after each.
    Rendered render(int rate, int frames, const std::vector<Event>& events) {
        FakePlatform platform(rate);
        SoundSystem sound(platform, engine);
        Rendered rendered;
        for (int frame = 0; frame < frames; ++frame) {
            // Requests are made before the engine's frame, so they are already waiting at the
            // source when update collects them.
            for (const Event& event : events)
                for (int i = 0; event.frame == frame && i < event.count; ++i)
                    source->playOneShot({std::string(event.clip)});
            engine.runFrame();
            // Must be read before update: what was played plus what is still queued is the number
            // of samples sent so far, and so the index of the next one.
            rendered.frameStarts.push_back(platform.played.size() + platform.queued.size());
            sound.update(frameSeconds, true);
            // 800 samples a frame at 48000 Hz, 200 at 12000 Hz, and 133 at 8000 Hz, where the
            // exact length is 133.3.
            platform.play(static_cast<std::size_t>(std::lround(frameSeconds * rate)));
        }
        // Plays out what is still queued, so that `samples` holds everything the run sent.
        platform.play(platform.queued.size());
        rendered.samples = platform.played;
        return rendered;
    }

    Engine engine;
    // Points into the engine's scene and is null until addSpeaker, which has to come before any
    // request.
    AudioSource* source = nullptr;
};

TEST_F(SoundSystemTest, ABurstOfEverySoundAtOnceOverTheMusicStaysAtOrBelowMinusOneDbfs) {
    addSpeaker();
    std::vector<Event> burst;
    // Three neighbouring frames pile up the clips' beginnings, and the later frames strike again
    // after a pause. Every clip is asked for three times in each.
    for (int frame : {10, 11, 12, 40, 41, 90})
        for (std::string_view clip : sound_names::clips) burst.push_back({frame, clip, 3});
    const Rendered rendered = render(48000, 180, burst);
    EXPECT_LE(loudest(rendered.samples), minusOneDbfs);
    EXPECT_GT(loudest(rendered.samples), minusOneDbfs / 2);  // and it was loud
}

TEST_F(SoundSystemTest, EachSoundStartsAtTheFirstSampleOfItsFrame) {
    addSpeaker();
    constexpr int rate = 12000;
    const std::vector<Event> events{{3, sound_names::strikeHit},
                                    {7, sound_names::gem},
                                    {8, sound_names::tap},
                                    {20, sound_names::arenaExplosion, 5}};
    const Rendered all = render(rate, 30, events);
    for (std::size_t left = 0; left < events.size(); ++left) {
        SCOPED_TRACE(std::string(events[left].clip));
        std::vector<Event> others = events;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(left));
        // The same script with one event left out: the first sample where the two runs differ is
        // where that event is first heard, even under the music and the other sounds.
        const Rendered without = render(rate, 30, others);
        ASSERT_EQ(without.samples.size(), all.samples.size());
        // Only the first range has an end here, so the equal sizes asserted above keep the second
        // from being read past its end. Without any difference the index is the full size, which
        // fails the upper bound below.
        const auto differs = std::mismatch(all.samples.begin(), all.samples.end(), without.samples.begin()).first;
        const auto firstHeard = static_cast<std::size_t>(differs - all.samples.begin());
        const std::size_t frameStart = all.frameStarts[static_cast<std::size_t>(events[left].frame)];
        EXPECT_GE(firstHeard, frameStart);
        EXPECT_LE(firstHeard, frameStart + 2);  // each clip rises from silence over its first samples
    }
}

TEST_F(SoundSystemTest, StoredVolumesOfNothingSilenceMusicAndEffects) {
    addSpeaker();
    engine.store().setInt(storedKeys::musicVolume, 0);
    engine.store().setInt(storedKeys::effectsVolume, 0);
    const Rendered rendered = render(8000, 20, {{5, sound_names::win}});
    EXPECT_EQ(loudest(rendered.samples), 0);
    // The music volume stays at 0, so what is heard now comes from the effect alone.
    engine.store().setInt(storedKeys::effectsVolume, 50);
    EXPECT_GT(loudest(render(8000, 20, {{5, sound_names::win}}).samples), 1000);
}

TEST_F(SoundSystemTest, WhileTheWindowIsHiddenNothingIsMixedAndItsRequestsAreDropped) {
    addSpeaker(false);
    FakePlatform platform(8000);
    SoundSystem sound(platform, engine);
    sound.update(frameSeconds, true);
    // Empties the queue, so that anything found in it after the hidden update would have been
    // added by that update.
    platform.play(platform.queued.size());
    source->playOneShot({std::string(sound_names::win)});
    sound.update(frameSeconds, false);
    EXPECT_TRUE(platform.queued.empty());
    // Nothing left to take shows that the hidden update took the request itself.
    EXPECT_TRUE(source->takeRequests().empty());
    sound.update(frameSeconds, true);
    EXPECT_FALSE(platform.queued.empty());
    EXPECT_EQ(loudest(platform.queued), 0);  // the win was not kept for later
}

TEST_F(SoundSystemTest, TheQueueIsToppedUpWhenItRunsDryAndBoundedAfterALongFrame) {
    constexpr int rate = 8000;
    FakePlatform platform(rate);
    SoundSystem sound(platform, engine);
    sound.update(0.001, true);
    // One millisecond is only 8 samples at this rate; the queue is filled to its lead all the
    // same.
    EXPECT_EQ(platform.queued.size(), static_cast<std::size_t>(SoundSystem::queueAheadSeconds * rate));
    sound.update(3.0, true);  // e.g. the first frame after the window was hidden
    // Three seconds would be 24000 samples. Nothing was played in between, so the limit holds for
    // the whole queue, including what the first update left there.
    EXPECT_EQ(platform.queued.size(), static_cast<std::size_t>(SoundSystem::queueLimitSeconds * rate));
}

TEST_F(SoundSystemTest, RequestsOfTheFrameThatLoadsAnotherSceneAreStillHeard) {
    engine.scenes().add(1, [](Scene&) {});
    addSpeaker();
    FakePlatform platform(8000);
    SoundSystem sound(platform, engine);
    source->playOneShot({std::string(sound_names::tap)});
    // The tap was requested from a speaker of the scene being left, and update comes only after
    // the frame that changes scenes. `source` is not used again after that frame.
    engine.loadScene(1);
    engine.runFrame();
    sound.update(frameSeconds, true);
    EXPECT_GT(loudest(platform.queued), 1000);
}

TEST_F(SoundSystemTest, WithoutASoundDeviceRequestsAreStillTakenAndNothingIsQueued) {
    addSpeaker();
    // A rate of 0 stands for a platform without a sound device.
    FakePlatform platform(0);
    SoundSystem sound(platform, engine);
    source->playOneShot({std::string(sound_names::throwing)});
    sound.update(frameSeconds, true);
    EXPECT_TRUE(platform.queued.empty());
    EXPECT_TRUE(source->takeRequests().empty());
}

}  // namespace
