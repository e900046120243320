#pragma once
#include <array>

#include "content/ArenaContent.h"
#include "content/PartLook.h"
#include "content/PickupIcons.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"

// Builds the gun arena's props and pickups from the data, with their templates held in the inactive `holder`:
// - pickups standing on the ground: armor (tagged "Armor"), speed ("SpeedUp") and the four weapons ("Collect_Gun",
//   "Collect_Gun1" ... "Collect_Gun3"), and loose loot with rigid bodies that falls where it is dropped;
// - "Coins" with its inactive template "Coin" (tagged "Coin"), copied by knock-outs and broken trees;
// - chests that the player's swing breaks into pieces, dropping a pickup; rocks and trees with their broken
//   versions; spinners; the spawner that drops loot near the centre; the statue tagged "Criminal", the empty
//   "Criminals" and the "Judge" for the guide arrow.
class ArenaPropsBuilder {
public:
    struct Templates {
        host::GameObject* armor = nullptr;
        host::GameObject* speedUp = nullptr;
        std::array<host::GameObject*, 4> guns{};  // in the order of ArenaWeapon
        std::array<host::GameObject*, 4> loot{};  // coin, armor, speed and rifle, each falling where dropped
        host::GameObject* brokenChest = nullptr;
        host::GameObject* brokenRock = nullptr;
        host::GameObject* brokenTree = nullptr;
    };

    static Templates buildTemplates(host::GameObject& holder);
    static void buildCoins(host::Scene& scene);
    static void buildPickups(host::Scene& scene, const ArenaContent& arena, const Templates& templates);
    static void buildProps(host::Scene& scene, const ArenaContent& arena, const Templates& templates);
    // The guide arrow, turning about `pivot` (which follows the player) toward the statue; the "Judge" built by
    // buildProps is its final target.
    static void buildGuide(host::GameObject& pivot);

private:
    static host::GameObject& pickup(host::GameObject& parent, const char* name, const char* tag,
                                    pickup_icons::Icon icon);
    static host::GameObject& loose(host::GameObject& parent, const char* name, const char* tag,
                                   pickup_icons::Icon icon);
    static host::GameObject& brokenPieces(host::GameObject& holder, const char* name, Color color, bool spread);
    static void buildSpawner(host::Scene& scene, const Templates& templates);
};
