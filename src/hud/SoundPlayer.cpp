/*
 * Sends three kinds of sound through the one AudioSource looked up at creation; on an object
 * without a source a play request does nothing.
 */
#include "hud/SoundPlayer.h"

#include "host/core/GameObject.h"

void SoundPlayer::OnCreated() { audioSource = gameObject().getComponent<host::AudioSource>(); }

void SoundPlayer::PlayGemSound() { PlayOnce(gemSFX); }
void SoundPlayer::PlayBreakSound() { PlayOnce(breakSFX); }
void SoundPlayer::PlayPowerUpSound() { PlayOnce(powerUpSFX); }

void SoundPlayer::PlayOnce(const host::AudioClip& clip) {
    if (audioSource) audioSource->playOneShot(clip);
}
