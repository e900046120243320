/*
 * Gives the chest and loot layers their names and their collision rules. Both are first cut off
 * from every layer in namedLayers, then the few wanted pairs are switched back on.
 */
#include "content/ArenaLayers.h"

#include <array>
#include <utility>

#include "content/GameLayers.h"
#include "host/physics/world/PhysicsLayers.h"

namespace {

// Every layer the game names: the arena's layers touch none of them but those listed below.
constexpr std::array<int, 9> namedLayers{GameLayers::level,       GameLayers::player, GameLayers::enemy,
                                         GameLayers::attackRange, GameLayers::camp,   GameLayers::pickup,
                                         GameLayers::ragdoll,     ArenaLayers::chest, ArenaLayers::loot};

// Loot has no pair with itself or with chest, so falling coins pass through each other and through
// broken pieces. Neither layer touches enemy.
constexpr std::array<std::pair<int, int>, 5> touchingPairs{{{ArenaLayers::chest, GameLayers::level},
                                                            {ArenaLayers::chest, ArenaLayers::chest},
                                                            {ArenaLayers::chest, GameLayers::attackRange},
                                                            {ArenaLayers::loot, GameLayers::level},
                                                            {ArenaLayers::loot, GameLayers::player}}};

}  // namespace

void ArenaLayers::configure(host::PhysicsLayers& layers) {
    layers.setName(chest, "Chest");
    layers.setName(loot, "Loot");
    // This must run before the pairs below, or it would switch them off again. A new named layer
    // has to join namedLayers to be cleared here.
    for (int layer : namedLayers) {
        layers.setCollision(chest, layer, false);
        layers.setCollision(loot, layer, false);
    }
    for (const auto& [a, b] : touchingPairs) layers.setCollision(a, b, true);
}
