/*
 * Runs the menu's upgrade shop and the start of a match. The first frame finds the panels and
 * works out each price from its stored level; a buy method then goes through BuyLevel, which
 * checks, pays, stores the raised level and returns it, so that the price, the texts and the
 * running match can follow. The levels in the store are the source and the cost fields only follow
 * them, so a cost has to be updated after its level changes, or the next purchase would charge the
 * old price.
 */
#include "economy/ShopSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "combat/EnemyDetect.h"
#include "common/StoredKeys.h"
#include "common/YearMath.h"
#include "economy/UpgradeLevel.h"
#include "economy/YearPoints.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/store/Store.h"
#include "host/store/StoreBatch.h"
#include "hud/FeedbackSounds.h"
#include "hud/LeaderboardHandler.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "years/PlayerYear.h"

namespace {

constexpr float leaderboardStartDelaySeconds = 0.5f;
constexpr std::size_t inMatchPanelIndex = 0;  // the in-match panel is the first child of "Canvas"
constexpr std::size_t levelTextChildIndex = 1;
constexpr int absentPrice = 1;

// The first text on the last child of an upgrade panel, or below it.
host::Text* priceTextOf(const host::GameObject* panel) {
    // The empty panel is ruled out first, since childCount() - 1 names no child when there are
    // none.
    if (!panel || panel->childCount() == 0) return nullptr;
    return panel->child(panel->childCount() - 1).getComponentInChildren<host::Text>(true);
}

// The text on the second child of a panel's level object.
host::Text* levelTextOf(const host::GameObject* level) {
    // Index 1 needs at least two children, so a level object with a single child gives null.
    if (!level || level->childCount() <= levelTextChildIndex) return nullptr;
    return level->child(levelTextChildIndex).getComponent<host::Text>();
}

using host::childOf;

// A panel with four children gives 3, one without children gives -1, and a missing panel gives 0.
int lastChildIndexOf(const host::Ref<host::GameObject>& panel) {
    return panel ? static_cast<int>(panel->childCount()) - 1 : 0;
}

void write(const host::Ref<host::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

// The cost is set even when its text is missing, so the amount charged does not depend on the
// label being found.
void setPrice(int& cost, const host::Ref<host::Text>& costText, int level, int basePrice) {
    cost = ShopSystem::PriceOfLevel(level, basePrice);
    write(costText, cost);
}

}  // namespace

int ShopSystem::PriceOfLevel(int level, int basePrice) {
    const long long factor = truncateToInt(std::pow(2.0f, static_cast<float>(level)));
    // Multiplied in 64 bits so that the product can pass the int range before it is clamped. With
    // a base of 100, level 3 costs 8 x 100 = 800, while level 25 would cost 3,355,443,200 and is
    // held to 2,147,483,647.
    const long long price = factor * basePrice;
    return static_cast<int>(
        std::clamp<long long>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ShopSystem::OnCreated() {
    const host::Store& store = engine().store();
    speedCost = store.getInt(storedKeys::speedCost, absentPrice);
    yearCost = store.getInt(storedKeys::yearCost, absentPrice);
    fireRateCost = store.getInt(storedKeys::fireRateCost, absentPrice);
}

void ShopSystem::OnFirstFrame() {
    yearPoints = scene().findObjectOfType<YearPoints>();
    playerController = scene().findObjectOfType<PlayerController>();
    enemyDetect = scene().findObjectOfType<EnemyDetect>();
    // Has to come before FindPanels, which starts its search at mainMenuUI, and ShowStoredLevels
    // comes last because it writes into the texts that FindPanels finds.
    FindMainMenu();
    if (mainMenuUI) mainMenuUI->setActive(true);
    FindPanels();
    ShowStoredLevels();
}

void ShopSystem::FindMainMenu() {
    canvas = scene().find("Canvas");
    if (canvas) mainMenuUI = canvas->findChild("MainMenu_UI");
}

void ShopSystem::FindPanels() {
    // The lookups go from parent to child, each starting from the result of an earlier one, so
    // moving a line above the one that finds its parent would leave its reference empty.
    upgrades = childOf(mainMenuUI, "Upgrades");
    upgrade_Year = childOf(upgrades, "Upgrade_Year");
    upgrade_Speed = childOf(upgrades, "Upgrade_Speed");
    upgrade_FireRate = childOf(upgrades, "Upgrade_FireRate");
    level_Speed = childOf(upgrade_Speed, "Level_Speed");
    level_year = childOf(upgrade_Year, "Level_Year");
    level_fire = childOf(upgrade_FireRate, "Level_Range");
    lastChildIndex_year = lastChildIndexOf(upgrade_Year);
    lastChildIndex_fire = lastChildIndexOf(upgrade_FireRate);
    lastChildIndex_speed = lastChildIndexOf(upgrade_Speed);
    yearCostTxt = priceTextOf(upgrade_Year.get());
    speedCostTxt = priceTextOf(upgrade_Speed.get());
    fireRateCostTxt = priceTextOf(upgrade_FireRate.get());
    fireRateLevelTxt = levelTextOf(level_fire.get());
    speedLevelTxt = levelTextOf(level_Speed.get());
    yearLevelTxt = levelTextOf(level_year.get());
}

void ShopSystem::ShowStoredLevels() {
    // Each upgrade goes through the same steps: read the level, show it, then derive the price of
    // the next one, which replaces the price taken from the store in OnCreated.
    const int speedLevel = StoredLevel(purchasableID);
    write(speedLevelTxt, speedLevel);
    UpdateSpeedCost(speedLevel);
    const int yearLevel = StoredLevel(purchasableYearID);
    write(yearLevelTxt, yearLevel);
    UpdateYearCost(yearLevel);
    const int fireRateLevel = StoredLevel(purchasableFireRateID);
    write(fireRateLevelTxt, fireRateLevel);
    UpdateFireRateCost(fireRateLevel);
}

void ShopSystem::BuySpeed() {
    const std::optional<int> bought = BuyLevel(speedCost, purchasableID);
    if (!bought) return;
    const int level = *bought;
    // The controller is handed the level itself, so the purchase takes effect without reloading
    // the scene.
    if (playerController) playerController->SetSpeedUpgrade(level);
    UpdateSpeedCost(level);
    write(speedLevelTxt, level);
}

void ShopSystem::BuyYear() {
    // The payment, the new level and the gems for the bought years are saved together.
    const host::StoreBatch purchase(engine().store());
    // BuyLevel opens its own batch inside the one above. The outer one lasts until this method
    // returns, which is what brings the gem credit further down into the same save.
    const std::optional<int> bought = BuyLevel(yearCost, purchasableYearID);
    if (!bought) return;
    const int level = *bought;
    UpdateYearCost(level);
    if (auto* playerYear = scene().findObjectOfType<PlayerYear>()) {
        playerYear->playerYearValue += PlayerYear::yearValueStartCoeff;
        playerYear->RefreshText();
    }
    // Credited after the payment, so the gems gained here cannot help to pay for this same
    // purchase.
    if (yearPoints) yearPoints->CurrentPoints(truncateToInt(PlayerYear::yearValueStartCoeff));
    write(yearLevelTxt, level);
}

void ShopSystem::BuyFireRate() {
    const std::optional<int> bought = BuyLevel(fireRateCost, purchasableFireRateID);
    if (!bought) return;
    const int level = *bought;
    // CalculateTimer is given no level, so it is called only once BuyLevel has stored the new one.
    if (enemyDetect) enemyDetect->CalculateTimer();
    UpdateFireRateCost(level);
    write(fireRateLevelTxt, level);
}

std::optional<int> ShopSystem::BuyLevel(int cost, const std::string& levelKey) {
    const host::StoreBatch purchase(engine().store());  // the payment and the new level are saved together
    const bool paid = Pay(cost, levelKey);
    FeedbackSounds::PlayIn(scene(), paid ? SoundMoment::Purchase : SoundMoment::PurchaseRefused);
    if (!paid) return std::nullopt;
    // Reached only after a successful payment; a refusal has returned above with the store
    // unchanged.
    return RaiseLevel(levelKey);
}

bool ShopSystem::Pay(int cost, const std::string& levelKey) {
    // The level limit is checked before any points are used. Without it a player at level 31 would
    // pay, 32 would be stored, and the next read would clamp it back to 31. A missing wallet also
    // refuses the purchase.
    if (!yearPoints || !yearPoints->HasEnoughPoints(cost) || StoredLevel(levelKey) >= highestUpgradeLevel) {
        engine().devLog().write("GECERSIZ");
        return false;
    }
    yearPoints->UsePoints(cost);
    return true;
}

int ShopSystem::RaiseLevel(const std::string& levelKey) {
    // Counts from the clamped level, so a stored -3 reads as 0 and becomes 1. Pay has already
    // refused level 31, so the result is at most 31.
    const int level = StoredLevel(levelKey) + 1;
    engine().store().setInt(levelKey, level);
    return level;
}

int ShopSystem::StoredLevel(const std::string& levelKey) const {
    return storedUpgradeLevel(engine().store(), levelKey);
}

void ShopSystem::UpdateSpeedCost(int param) { setPrice(speedCost, speedCostTxt, param, baseSpeedCost); }

void ShopSystem::UpdateYearCost(int param) { setPrice(yearCost, yearCostTxt, param, baseYearCost); }

void ShopSystem::UpdateFireRateCost(int param) { setPrice(fireRateCost, fireRateCostTxt, param, baseFireRateCost); }

void ShopSystem::TapToStart() {
    invoke(&ShopSystem::ActivateLeaderBoard, leaderboardStartDelaySeconds);
    if (mainMenuUI) mainMenuUI->setActive(false);
    if (canvas && canvas->childCount() > inMatchPanelIndex) canvas->child(inMatchPanelIndex).setActive(true);
    // A static flag that other components poll; SpawnObject, for one, does not count towards its
    // waves until it is true.
    GameManager::isGameStarted = true;
    FeedbackSounds::PlayIn(scene(), SoundMoment::MatchStart);
}

void ShopSystem::OpenShop() { FeedbackSounds::PlayIn(scene(), SoundMoment::Tap); }

void ShopSystem::ActivateLeaderBoard() {
    if (auto* leaderboard = scene().findObjectOfType<LeaderboardHandler>()) leaderboard->OnGameStart();
}
