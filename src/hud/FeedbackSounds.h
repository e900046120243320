#pragma once
#include <array>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/view/AudioClip.h"
#include "host/view/AudioSource.h"
#include "hud/SoundMoment.h"

namespace host {
class Scene;
}

// Plays the sound of each moment of play that has no sound elsewhere, as one-shots on the source beside it, so that
// overlapping plays mix. The clips are level content; a moment without a clip is silent.
class FeedbackSounds : public host::ComponentOf<FeedbackSounds> {
public:
    std::array<host::AudioClip, soundMomentCount> clips;  // by SoundMoment, level content
    host::Ref<host::AudioSource> audioSource;             // the source on the same object, taken when created

    void OnCreated() override;
    void Play(SoundMoment moment);
    // Plays `moment` on the scene's FeedbackSounds, if the scene has one.
    static void PlayIn(const host::Scene& scene, SoundMoment moment);
};
