#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "app/AudioMixer.h"
#include "app/SoundSynth.h"

class Platform;

namespace host {
class Scene;
}

// The game's sound: takes the one-shot requests of every audio source each frame, mixes them at their volumes and
// keeps the platform's sound queue a little ahead of the frame, so a sound starts within a few frames of its request.
// Each clip name gets the samples of its recipe the first time it is played; the recipes are made at start-up.
class SoundSystem {
public:
    static constexpr double queueAheadSeconds = 0.06;

    explicit SoundSystem(Platform& platform);

    void update(const host::Scene& scene);

private:
    void play(const std::string& clipName, float volume);
    void feed();

    Platform& platform_;
    AudioMixer mixer_;
    std::array<AudioMixer::Samples, 4> recipeSamples_;  // by SoundSynth::Recipe
    std::vector<int16_t> block_;
};
