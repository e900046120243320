#pragma once
#include "content/GameContent.h"
#include "host/core/Scene.h"

// Builds the game scene from checked level data. The root objects come in this order, which fixes the order of
// their created-hooks: the inactive "Templates"; "GameManager" (GameManager, YearPoints, GameLostCanvasActivater),
// created first so that it has chosen the layout before the rivals read it; "Levels"; the "Main Camera"; the
// player's crowd "PLAYER"; the rival crowds, standing outside the layouts and active at load; "Canvas"; the
// "Sound Player" (with every sound of the match and its music); the power-up and chest "Spawner"; the frame-rate
// overlay "FPS", active only when the data asks for it; and the start spinner "Big Handler".
class GameSceneBuilder {
public:
    static void build(host::Scene& scene, const GameContent& content);

private:
    static void addCamera(host::Scene& scene, const GameContent& content);
    static void addSoundPlayer(host::Scene& scene);
    static void addFrameRateOverlay(host::Scene& scene, bool shown);
    static void addStartSpinner(host::Scene& scene, const GameContent& content);
};
