/*
 * Names the game's physics layers and writes their collision settings from two tables. Everything
 * between these layers is switched off first, then the listed pairs are switched on.
 */
#include "content/GameLayers.h"

#include <array>
#include <utility>

#include "host/physics/world/PhysicsLayers.h"

namespace {

// Besides the names, this table decides which layers get cleared: one left out would keep whatever
// collision settings it had. The array size has to grow with the entries.
constexpr std::array<std::pair<int, const char*>, 7> layerNames{{{GameLayers::level, "Level"},
                                                                 {GameLayers::player, "Player"},
                                                                 {GameLayers::enemy, "Enemy"},
                                                                 {GameLayers::attackRange, "AttackRange"},
                                                                 {GameLayers::camp, "Camp"},
                                                                 {GameLayers::pickup, "Pickup"},
                                                                 {GameLayers::ragdoll, "Ragdoll"}}};

// Pairs of game layers that touch; every other pair among them does not.
constexpr std::array<std::pair<int, int>, 6> touchingPairs{{{GameLayers::level, GameLayers::player},
                                                            {GameLayers::level, GameLayers::ragdoll},
                                                            {GameLayers::attackRange, GameLayers::player},
                                                            {GameLayers::attackRange, GameLayers::enemy},
                                                            {GameLayers::attackRange, GameLayers::camp},
                                                            {GameLayers::player, GameLayers::pickup}}};

}  // namespace

void GameLayers::configure(host::PhysicsLayers& layers) {
    for (const auto& [layer, name] : layerNames) layers.setName(layer, name);
    // Covers the full 7 by 7 grid, including each layer against itself, so two ragdolls do not
    // touch. Layers outside the table are not changed here.
    for (const auto& first : layerNames)
        for (const auto& second : layerNames) layers.setCollision(first.first, second.first, false);
    // Must follow the clearing loop, which would otherwise wipe these pairs again.
    for (const auto& [a, b] : touchingPairs) layers.setCollision(a, b, true);
}

uint32_t GameLayers::playerMask() { return host::PhysicsLayers::mask(player); }
