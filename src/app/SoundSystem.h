#pragma once
#include <cstdint>
#include <vector>

#include "app/AudioMixer.h"
#include "app/PickupRun.h"

class AudioRequestGatherer;
class Platform;

namespace host {
class Engine;
}

// The game's sound. After each engine frame it starts the sounds the frame asked for (gem pickups rising in pitch
// on a quick run), follows the scene's music (MusicTrack), sets the music and effects volumes kept in the store and
// queues the frame's length of mixed sound, so that each sound starts at the first sample of its frame. The queue is
// kept between queueAheadSeconds and queueLimitSeconds ahead of the device. While the window is hidden nothing is
// mixed: the queue runs dry, the game falls silent and the music waits where it was. Every clip and loop is synthesised
// when this is made; without a sound device nothing is.
class SoundSystem {
public:
    static constexpr double queueAheadSeconds = 0.05;
    static constexpr double queueLimitSeconds = 0.25;

    SoundSystem(Platform& platform, host::Engine& engine);

    // After an engine frame that lasted `frameSeconds` of real time.
    void update(double frameSeconds, bool shown);

private:
    void startRequestedSounds(bool shown);
    void followMusicAndVolumes();
    std::size_t samplesForFrame(double frameSeconds);

    Platform& platform_;
    host::Engine& engine_;
    AudioRequestGatherer& gatherer_;
    int sampleRate_;
    AudioMixer mixer_;
    PickupRun gemRun_;
    double samplesOwed_ = 0.0;        // the fraction of a sample not yet mixed
    std::uint64_t samplesMixed_ = 0;  // the sound's own clock
    std::vector<int16_t> block_;
};
