#pragma once
#include <cstdint>

namespace host {
class PhysicsLayers;
}

// The physics layers of the game scene and which of them touch: attack ranges meet crowd bodies and camp objects,
// the player's body meets the level (for its character mover) and pickups, ragdolls meet the level; no other pair
// of game layers touches.
class GameLayers {
public:
    static constexpr int level = 8;         // ground, walls, obstacles
    static constexpr int player = 9;        // the player's crowd body (what rivals see and attack)
    static constexpr int enemy = 10;        // rival crowd bodies
    static constexpr int attackRange = 11;  // the crowds' attack-range volumes
    static constexpr int camp = 12;         // camp objects
    static constexpr int pickup = 13;       // gems and power-ups
    static constexpr int ragdoll = 14;      // fallen members

    // Names the layers and sets the collision matrix.
    static void configure(host::PhysicsLayers& layers);
    // Mask of the player's crowd body, for the rivals' sight test.
    static uint32_t playerMask();
};
