#pragma once
#include "host/core/Scene.h"

class GameManager;

// Builds the screen overlay "Canvas" with the interface components (ShopSystem, LeaderboardHandler,
// PopTextHandler) and, in this child order: the in-match panel "Ingame_UI" (first, hidden until the match starts),
// the main menu "MainMenu_UI", and the end screens "Win_UI" and "Lose_UI" (hidden) whose buttons restart through
// `gameManager`. The year pop-up says `yearBonus`, the years that the year power-up gives.
class HudBuilder {
public:
    static void build(host::Scene& scene, GameManager& gameManager, float yearBonus);
};
