#include "economy/ShopSystem.h"

#include <cstddef>

#include "host/Scene.h"
#include "hud/LeaderboardHandler.h"
#include "match/GameManager.h"

namespace {
constexpr float leaderboardStartDelaySeconds = 0.5f;
constexpr std::size_t inMatchPanelIndex = 0;  // the in-match panel is the first child of "Canvas"
}  // namespace

void ShopSystem::OnFirstFrame() {
    FindMainMenu();
    if (mainMenuUI) mainMenuUI->setActive(true);
}

void ShopSystem::FindMainMenu() {
    canvas = scene().find("Canvas");
    if (canvas) mainMenuUI = canvas->findChild("MainMenu_UI");
}

void ShopSystem::TapToStart() {
    invoke(&ShopSystem::ActivateLeaderBoard, leaderboardStartDelaySeconds);
    if (mainMenuUI) mainMenuUI->setActive(false);
    if (canvas && canvas->childCount() > inMatchPanelIndex) canvas->child(inMatchPanelIndex).setActive(true);
    GameManager::isGameStarted = true;
}

void ShopSystem::ActivateLeaderBoard() {
    if (auto* leaderboard = scene().findObjectOfType<LeaderboardHandler>()) leaderboard->OnGameStart();
}
