#pragma once
#include "host/core/GameObject.h"
#include "host/core/Scene.h"

class CoinPickUp;
class CollectingObe;
class GameControl;

// Builds the gun arena's "Canvas": "Ingame_UI" with the players-left text as its first text, the kill markers "1"
// to "4" (shown one per knock-out), the icons of the held weapon, the coin counter "CoinValue" and the floating
// stick; and "End Screens", tagged "UI", with "Win_UI" (with the coins of this run) and "Lose_UI", whose controls
// restart through the boot scene.
class ArenaUiBuilder {
public:
    static void build(host::Scene& scene, GameControl& gameControl, CoinPickUp& coins, CollectingObe& weapons);

private:
    static void addIngamePanel(host::GameObject& canvas, CollectingObe& weapons);
    static host::GameObject& addEndScreen(host::GameObject& screens, const char* name, const char* title,
                                          GameControl& gameControl);
};
