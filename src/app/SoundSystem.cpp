#include "app/SoundSystem.h"

#include "app/Platform.h"
#include "host/view/AudioSource.h"
#include "host/core/Scene.h"

SoundSystem::SoundSystem(Platform& platform) : platform_(platform) {
    const int rate = platform_.audioSampleRate();
    if (rate <= 0) return;
    for (std::size_t r = 0; r < recipeSamples_.size(); ++r)
        recipeSamples_[r] = SoundSynth::synthesize(static_cast<SoundSynth::Recipe>(r), rate);
}

void SoundSystem::update(const host::Scene& scene) {
    scene.forEachComponentOfType<host::AudioSource>([this](host::AudioSource& source) {
        for (const host::AudioSource::Request& request : source.takeRequests()) play(request.clip.name, request.volume);
    });
    feed();
}

void SoundSystem::play(const std::string& clipName, float volume) {
    if (platform_.audioSampleRate() <= 0) return;
    if (!mixer_.hasClip(clipName))
        mixer_.addClip(clipName, recipeSamples_[static_cast<std::size_t>(SoundSynth::recipeFor(clipName))]);
    mixer_.play(clipName, volume);
}

void SoundSystem::feed() {
    const int rate = platform_.audioSampleRate();
    if (rate <= 0) return;
    const auto wanted = static_cast<std::size_t>(queueAheadSeconds * rate);
    const std::size_t queued = platform_.queuedAudioSamples();
    if (queued >= wanted) return;
    block_.resize(wanted - queued);
    mixer_.mix(block_);
    platform_.queueAudio(block_);
}
