/*
 * Sets off the crowd's particles, gem sound and "Win" animations together; a missing effect or
 * audio source is skipped, and without a crowd nothing happens.
 */
#include "app/DemoBurst.h"

#include <string>
#include "content/SoundNames.h"
#include "host/view/Animator.h"
#include "host/view/AudioSource.h"
#include "host/view/ParticleEffect.h"

void DemoBurst::Burst() {
    if (!crowd) return;
    if (auto* effect = crowd->getComponentInChildren<host::ParticleEffect>()) effect->play();
    if (auto* audio = crowd->getComponent<host::AudioSource>()) audio->playOneShot({std::string(sound_names::gem)});
    for (host::Animator* animator : crowd->getComponentsInChildren<host::Animator>()) animator->setTrigger("Win");
}
