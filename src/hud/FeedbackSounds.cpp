/*
 * Plays the clip stored for a moment through the audio source beside it, and does nothing where
 * the component or its source is absent.
 */
#include "hud/FeedbackSounds.h"

#include "host/core/GameObject.h"
#include "host/core/Scene.h"

void FeedbackSounds::OnCreated() { audioSource = gameObject().getComponent<host::AudioSource>(); }

void FeedbackSounds::Play(SoundMoment moment) {
    if (audioSource) audioSource->playOneShot(clips[static_cast<std::size_t>(moment)]);
}

void FeedbackSounds::PlayIn(const host::Scene& scene, SoundMoment moment) {
    if (auto* sounds = scene.findObjectOfType<FeedbackSounds>()) sounds->Play(moment);
}
