/*
 * Resets the match state, picks the layout from the stored level, reports the level start and then
 * checks for the win each frame. The flags and the timer are static and outlive a scene, so a
 * reload depends on the reset in OnCreated. The order there matters too: SetUpLevels has to fill
 * the list before SelectLevel switches a layout on. SelectLevel also sets the levelNo that the
 * start events send at the first frame.
 */
#include "match/GameManager.h"

#include <string>

#include "common/StoredKeys.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/services/AnalyticsClient.h"
#include "host/services/AttributionClient.h"
#include "host/services/DeviceClient.h"
#include "host/store/Store.h"
#include "hud/FeedbackSounds.h"
#include "match/LevelNumber.h"
#include "years/PlayerYear.h"

namespace {
constexpr int gameSceneIndex = 1;
constexpr int layoutCycle = 2;  // odd level numbers play layout 0, even ones layout 1
}  // namespace

void GameManager::OnCreated() {
    scoreTimer = 0.0f;
    isGameFinished = false;
    isGameStarted = false;
    if (!isAnalyticsStarted) {
        engine().analytics().initialize();
        isAnalyticsStarted = true;
    }
    CountEnemies();
    SetUpLevels();
    SelectLevel();
    engine().device().setVSyncCount(0);
    engine().device().setTargetFrameRate(60);
}

void GameManager::CountEnemies() {
    for (host::GameObject* enemy : scene().findAllWithTag("Enemy")) enemies.emplace_back(enemy);
    enemyCount = static_cast<int>(enemies.size());
    engine().devLog().write("enemy count: " + std::to_string(enemyCount));
}

void GameManager::SetUpLevels() {
    host::GameObject* levelsParent = scene().find("Levels");
    // Without a "Levels" object the list stays empty and SelectLevel activates nothing.
    if (!levelsParent) return;
    for (std::size_t i = 0; i < levelsParent->childCount(); ++i) levels.emplace_back(levelsParent->child(i));
}

void GameManager::SelectLevel() {
    activeLevel = 1;
    levelNo = storedLevelNumber(engine().store());
    // All layouts go off first, so one left active by the content cannot remain beside the chosen
    // one.
    for (const auto& level : levels)
        if (level) level->setActive(false);
    // Level 3 gives (3 - 1) % 2 = 0 and level 4 gives 1. The stored number is read as at least 1,
    // so the index is never negative.
    activeLevel = (levelNo - 1) % layoutCycle;
    engine().devLog().write("active level: " + std::to_string(activeLevel));
    if (static_cast<std::size_t>(activeLevel) < levels.size() && levels[activeLevel])
        levels[activeLevel]->setActive(true);
    // Cleared at each selection, so a value left by an earlier match does not carry over.
    engine().store().setInt(storedKeys::levelLost, 0);
}

void GameManager::OnFirstFrame() {
    // Until this lookup playerYear is empty, and the win check in OnUpdate does nothing.
    playerYear = scene().findObjectOfType<PlayerYear>();
    SendLevelStartEvents();
}

void GameManager::SendLevelStartEvents() {
    const std::string level = std::to_string(levelNo);
    engine().attribution().trackEvent("Level_Start", {{"Level_No_", level}});
    engine().analytics().progressionEvent(host::ProgressionStatus::Start, "Level_No_" + level, std::nullopt);
}

void GameManager::OnUpdate() {
    if (isGameStarted && !isGameFinished) scoreTimer += time().deltaTime;
    // Repeats each frame while the count is at zero, so WinUISetActive has to bear repeated calls.
    if (enemyCount <= 0 && playerYear) playerYear->WinUISetActive();
}

void GameManager::Restart() {
    FeedbackSounds::PlayIn(scene(), SoundMoment::Tap);
    engine().loadScene(gameSceneIndex);
}
