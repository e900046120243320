#pragma once
#include "content/ArenaContent.h"
#include "host/core/Scene.h"

// Builds the gun arena (build index 2) from checked data. Its match runs from the load: the builder sets the shared
// started flag that the player's movement and the camera shake wait for. The root objects come in this order,
// which fixes the order of their created-hooks: the inactive "Templates" (rivals, pickups, loot, broken versions);
// "GameControl"; "Arena" with the ground areas on the level layer and the walls (both navigation-mesh sources);
// "Enemy Spawn Points"; "EnemySpawn", which places the rivals when it is created; "Coins"; "Player"; the
// "Camera Rig" following the player with the "Main Camera" (shaking after attacks) and the guide arrow's pivot;
// the pickups and props; "Canvas"; the "Sound Player" with the arena's sounds and music.
class ArenaSceneBuilder {
public:
    static void build(host::Scene& scene, const ArenaContent& arena);

private:
    static void addGround(host::Scene& scene, const ArenaContent& arena);
    static void addOuterGround(host::GameObject& level, const ArenaContent& arena);
    static void addSpawning(host::Scene& scene, const ArenaContent& arena, host::GameObject& templates);
    static host::GameObject& addCameraRig(host::Scene& scene, const ArenaContent& arena);
};
