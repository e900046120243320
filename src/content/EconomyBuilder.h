#pragma once
#include "content/EconomyContent.h"
#include "content/SceneTemplates.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"

class ShopSystem;

// Attaches the economy to the game scene: the shop's base prices, PlayerPowerUps on the player's crowd, a
// PowerUpPickup of its type on each power-up template, the chest templates (breakable boxes standing on their
// spawn point, giving allies or years) under "Templates", and the root object "Spawner" whose SpawnObject places
// the chests and power-ups the data lists.
class EconomyBuilder {
public:
    static void build(host::Scene& scene, const EconomyContent& economy, const SceneTemplates& templates,
                      host::GameObject& player);

private:
    static void setPrices(ShopSystem& shop, const EconomyContent::Shop& prices);
    static void addPowerUps(host::GameObject& player, const EconomyContent::PowerUps& values);
    static void addSpawner(host::Scene& scene, const EconomyContent& economy, const SceneTemplates& templates);
    static host::GameObject& chest(host::GameObject& holder, bool givesAllies,
                                   const host::Ref<host::GameObject>& broken);
};
