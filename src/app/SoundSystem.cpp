/*
 * Gives the engine's sound requests and the scene's music to a mixer once a frame, then queues the
 * block it mixes on the platform. Clips are rendered when the object is made, so a frame mostly
 * only mixes. Requests are handled before the mix, and the count of mixed samples is the clock
 * that times gem pickups.
 */
#include "app/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AudioRequestGatherer.h"
#include "app/MusicSynth.h"
#include "app/Platform.h"
#include "app/SoundSynth.h"
#include "common/StoredKeys.h"
#include "content/SoundNames.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/store/Store.h"
#include "host/view/AudioSource.h"
#include "hud/MusicTrack.h"
#include "hud/SoundSettings.h"

namespace {

// Full volume stands in when nothing is stored, and a number out of range is clamped, so the gain
// stays within 0..1.
float storedVolume(const host::Store& store, const char* key) {
    const int percent = std::clamp(store.getInt(key, SoundSettings::fullVolume), 0, SoundSettings::fullVolume);
    return static_cast<float>(percent) / static_cast<float>(SoundSettings::fullVolume);
}

}  // namespace

// Members are initialised in the order the class declares them: sampleRate_ has to stay ahead of
// mixer_, which is built from it.
SoundSystem::SoundSystem(Platform& platform, host::Engine& engine)
    : platform_(platform),
      engine_(engine),
      gatherer_(engine.addModule(std::make_unique<AudioRequestGatherer>(engine))),
      sampleRate_(platform.audioSampleRate()),
      mixer_(sampleRate_) {
    if (sampleRate_ <= 0) return;
    for (std::string_view clip : sound_names::clips)
        mixer_.addClip(std::string(clip), SoundSynth::synthesize(clip, sampleRate_));
    for (std::string_view loop : sound_names::music)
        mixer_.addClip(std::string(loop), MusicSynth::render(loop, sampleRate_));
}

void SoundSystem::update(double frameSeconds, bool shown) {
    // Comes before the early return, so requests made while hidden or without a device are taken
    // and dropped.
    startRequestedSounds(shown);
    if (sampleRate_ <= 0 || !shown) return;
    followMusicAndVolumes();
    block_.resize(samplesForFrame(frameSeconds));
    if (block_.empty()) return;
    mixer_.mix(block_);
    platform_.queueAudio(block_);
    samplesMixed_ += block_.size();
}

void SoundSystem::startRequestedSounds(bool shown) {
    // Counts mixed sound, not real time, so it stands still while nothing is mixed. The max keeps
    // a missing device from dividing by zero.
    const double now = static_cast<double>(samplesMixed_) / std::max(sampleRate_, 1);
    for (const host::AudioSource::Request& request : gatherer_.take()) {
        if (sampleRate_ <= 0 || !shown) continue;
        const std::string& name = request.clip.name;
        // A name outside the content's list is synthesised here, within the frame that first asks
        // for it.
        if (!mixer_.hasClip(name)) mixer_.addClip(name, SoundSynth::synthesize(name, sampleRate_));
        mixer_.play(name, request.volume, name == sound_names::gem ? gemRun_.pitchAt(now) : 1.0f);
    }
}

void SoundSystem::followMusicAndVolumes() {
    const MusicTrack* track = engine_.scene().findObjectOfType<MusicTrack>();
    mixer_.playMusic(track ? std::string_view(track->Current().name) : std::string_view());
    const host::Store& store = engine_.store();
    mixer_.setVolume(AudioMixer::Bus::Music, storedVolume(store, storedKeys::musicVolume));
    mixer_.setVolume(AudioMixer::Bus::Effects, storedVolume(store, storedKeys::effectsVolume));
}

// The frame's length of sound, more when the queue is about to run dry, less when it is far ahead.
std::size_t SoundSystem::samplesForFrame(double frameSeconds) {
    // At 44100 Hz a frame of 0.0167 s owes 736.47 samples: 736 count now and 0.47 is carried over,
    // so rounding never adds up to a drift.
    samplesOwed_ += std::max(frameSeconds, 0.0) * sampleRate_;
    const double whole = std::floor(samplesOwed_);
    samplesOwed_ -= whole;
    const auto queued = static_cast<double>(platform_.queuedAudioSamples());
    // At 48000 Hz the bounds are 2400 and 12000 samples, less what is queued. A frame of 768
    // samples becomes 1400 with 1000 queued, and 500 with 11500 queued. What the clamp adds or
    // cuts is not carried over.
    const double least = std::max(queueAheadSeconds * sampleRate_ - queued, 0.0);
    const double most = std::max(queueLimitSeconds * sampleRate_ - queued, 0.0);
    return static_cast<std::size_t>(std::clamp(whole, least, std::max(least, most)));
}
