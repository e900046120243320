#pragma once

namespace host {
class PhysicsLayers;
}

// The physics layers that only the gun arena uses, beside the game's own (GameLayers): breakables and their broken
// pieces, which the player's weapon breaks and the explosion pushes, and loose loot (coins, dropped pickups) that
// falls on the ground and is picked up by the player.
class ArenaLayers {
public:
    static constexpr int chest = 15;  // named "Chest", as the breakables look it up
    static constexpr int loot = 16;

    // Names the layers and sets which layers they touch; call after GameLayers::configure.
    static void configure(host::PhysicsLayers& layers);
};
