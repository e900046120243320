/*
 * Connects the economy data to objects that exist already, namely the shop, the player and the
 * power-up templates, and creates the spawner with its chest templates. A power-up type is an
 * index into the template list: the same number picks the template, marks its pickup and appears
 * in the spawner's data. The templates must therefore be in place before build runs.
 */
#include "content/EconomyBuilder.h"

#include <cstddef>

#include "content/CampBuilder.h"
#include "content/SceneParts.h"
#include "economy/PlayerPowerUps.h"
#include "economy/PowerUpPickup.h"
#include "economy/ShopSystem.h"
#include "economy/SpawnObject.h"

namespace {

constexpr float chestScale = 0.8f;

}  // namespace

void EconomyBuilder::build(host::Scene& scene, const EconomyContent& economy, const SceneTemplates& templates,
                           host::GameObject& player) {
    // A scene without a ShopSystem is accepted: the prices are skipped and the rest is still
    // built.
    if (auto* shop = scene.findObjectOfType<ShopSystem>()) setPrices(*shop, economy.shop);
    addPowerUps(player, economy.powerUps);
    for (std::size_t type = 0; type < templates.powerUps.size(); ++type)
        templates.powerUps[type]->addComponent<PowerUpPickup>().powerUpType = static_cast<int>(type);
    addSpawner(scene, economy, templates);
}

void EconomyBuilder::setPrices(ShopSystem& shop, const EconomyContent::Shop& prices) {
    shop.baseSpeedCost = prices.baseSpeedCost;
    shop.baseYearCost = prices.baseYearCost;
    shop.baseFireRateCost = prices.baseFireRateCost;
}

void EconomyBuilder::addPowerUps(host::GameObject& player, const EconomyContent::PowerUps& values) {
    auto& powerUps = player.addComponent<PlayerPowerUps>();
    powerUps.speedIncrease = values.speedIncrease;
    powerUps.addYear = values.addYear;
    powerUps.timer = values.timer;
    powerUps.damageTimer = values.damageTimer;
    powerUps.fireRateTimer = values.fireRateTimer;
}

void EconomyBuilder::addSpawner(host::Scene& scene, const EconomyContent& economy, const SceneTemplates& templates) {
    auto& spawner = scene.createObject("Spawner").addComponent<SpawnObject>();
    for (int type : economy.spawnedPowerUps)
        spawner.powerups.push_back(templates.powerUps[static_cast<std::size_t>(type)]);
    // Found through the first power-up template, so there must be at least one and it must have a
    // parent.
    host::GameObject& holder = *templates.powerUps.front()->parent();  // the inactive "Templates"
    const host::Ref<host::GameObject>& broken =
        templates.brokenCamps[static_cast<std::size_t>(LevelLayout::CampKind::Plain)];
    // Each entry gets a chest template of its own, even when two entries give the same thing.
    for (bool givesAllies : economy.chestsGiveAllies) spawner.chest.emplace_back(chest(holder, givesAllies, broken));
}

// The box is a child standing on the chest's origin, so that a copy placed on a spawn point stands on the ground.
host::GameObject& EconomyBuilder::chest(host::GameObject& holder, bool givesAllies,
                                        const host::Ref<host::GameObject>& broken) {
    host::GameObject& chest = scene_parts::child(holder, givesAllies ? "Chest Allies" : "Chest Years");
    // The camp builder makes the box, so the chest is described to it as a plain camp at the
    // chest's own origin.
    const LevelLayout::Camp box{LevelLayout::CampKind::Plain, givesAllies, Vec3::zero(), 0.0f, chestScale};
    CampBuilder::build(chest, box, broken);
    return chest;
}
