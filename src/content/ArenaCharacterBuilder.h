#pragma once
#include "content/ArenaContent.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"

// Builds the gun arena's characters. Both kinds have the model with its animator as their first child, "Weapons"
// with the sword, shovel, shuriken and rifle in that order, and the inactive lying "Death Model" as their last
// child.
// - The player "Player" (tagged "Player"): stick-driven mover, armor, weapon pickups, coins and speed pickups;
//   the swing "Sword" with its "WindVFX", and "PlayerGun" (tagged "PlayerGun") holding the inactive container
//   "Gun Shot Projectile" with the weapon's hit volume (tagged "Destroyer", so that it breaks chests) and its
//   extra forward volume.
// - A rival template (tagged "Enemy"): navigation agent, roaming, animation and ragdoll switch, a body box; the
//   inactive container "Gun Shot Projectile" with the shot volume and its extra forward volume; "Ranges" with
//   "Near Range" and, below it, "Far Range".
// Both stand with their feet at their origin.
class ArenaCharacterBuilder {
public:
    static host::GameObject& buildPlayer(host::Scene& scene, const ArenaContent& arena);
    static host::GameObject& buildRivalTemplate(host::GameObject& holder, const ArenaContent::Rivals& rivals,
                                                const ArenaContent::RivalTemplate& look);

private:
    static host::GameObject& addModel(host::GameObject& character, Color color);
    static host::GameObject& addWeapons(host::GameObject& character, ArenaWeapon held);
    static void addDeathModel(host::GameObject& character, Color color);
    static void addPlayerWeapon(host::GameObject& player, const ArenaContent::Player& setup);
    static void addPlayerEffects(host::GameObject& player);
    static void addRivalShot(host::GameObject& rival, const ArenaContent::Rivals& rivals, Color color);
    static void addRivalRanges(host::GameObject& rival, const ArenaContent::Rivals& rivals);
};
