/*
 * Starts the crowd's effects through their particle components, but the win effects by switching
 * whole objects on; empty references are skipped in both lists.
 */
#include "hud/VFXHandler.h"

#include "match/GameManager.h"

void VFXHandler::OnCreated() {
    if (!isEnemy) return;
    // Entries set by the content are dropped for a rival crowd.
    particleVFX.clear();
    for (host::ParticleEffect* effect : gameObject().getComponentsInChildren<host::ParticleEffect>())
        particleVFX.emplace_back(effect);
}

void VFXHandler::PlayVFX() {
    if (!GameManager::isGameStarted) return;
    for (const auto& effect : particleVFX)
        if (effect) effect->play();
}

void VFXHandler::WinVFXPlay() {
    for (const auto& effect : winVFX)
        if (effect) effect->setActive(true);
}
