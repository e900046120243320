#include "app/DemoBurst.h"

#include <string>

#include "content/SoundNames.h"
#include "host/Animator.h"
#include "host/AudioSource.h"
#include "host/ParticleEffect.h"

void DemoBurst::Burst() {
    if (!crowd) return;
    if (auto* effect = crowd->getComponentInChildren<host::ParticleEffect>()) effect->play();
    if (auto* audio = crowd->getComponent<host::AudioSource>()) audio->playOneShot({std::string(sound_names::gem)});
    for (host::Animator* animator : crowd->getComponentsInChildren<host::Animator>()) animator->setTrigger("Win");
}
