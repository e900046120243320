#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/view/AudioClip.h"
#include "host/view/AudioSource.h"

// Plays the gem, break and power-up sounds as one-shots, so that overlapping plays mix.
class SoundPlayer : public host::ComponentOf<SoundPlayer> {
public:
    host::AudioClip gemSFX;                    // level content
    host::AudioClip powerUpSFX;                // level content
    host::AudioClip breakSFX;                  // level content
    host::Ref<host::AudioSource> audioSource;  // the source on the same object, taken when created

    void OnCreated() override;
    void PlayGemSound();
    void PlayBreakSound();
    void PlayPowerUpSound();

private:
    void PlayOnce(const host::AudioClip& clip);
};
