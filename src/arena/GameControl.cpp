/*
 * Sets up the counters that the knock-out code then changes and the displays read. They are static
 * and so belong to no single GameControl, which is why each new one has to set them again.
 */
#include "arena/GameControl.h"

#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"

namespace {
constexpr int bootSceneIndex = 0;
}

void GameControl::OnCreated() { enemiesShot = 0; }

void GameControl::OnFirstFrame() {
    canvas = scene().find("Canvas");
    enemyCountUI = canvas ? canvas->findChild("Ingame_UI") : nullptr;
    playerLeftText = enemyCountUI ? enemyCountUI->getComponentInChildren<host::Text>(true) : nullptr;
    // Counts by tag, so a rival placed after this frame would not be included in enemyCount.
    for (host::GameObject* enemy : scene().findAllWithTag("Enemy")) enemies.emplace_back(enemy);
    enemiesShot = 0;
    enemyCount = static_cast<int>(enemies.size());
}

void GameControl::Restart() {
    FeedbackSounds::PlayIn(scene(), SoundMoment::Tap);
    engine().loadScene(bootSceneIndex);
}
