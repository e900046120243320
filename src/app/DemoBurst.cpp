#include "app/DemoBurst.h"

#include "host/view/Animator.h"
#include "host/view/AudioSource.h"
#include "host/view/ParticleEffect.h"

void DemoBurst::Burst() {
    if (!crowd) return;
    if (auto* effect = crowd->getComponentInChildren<host::ParticleEffect>()) effect->play();
    if (auto* audio = crowd->getComponent<host::AudioSource>()) audio->playOneShot({"pop"});
    for (host::Animator* animator : crowd->getComponentsInChildren<host::Animator>()) animator->setTrigger("Win");
}
