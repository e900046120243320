#pragma once
#include <optional>
#include <string>

#include "common/StoredKeys.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

class EnemyDetect;
class PlayerController;
class YearPoints;

// The main menu: the upgrade shop (speed, start year, fire rate, each priced by its stored level) and the
// tap that leaves the menu and starts the match.
class ShopSystem : public host::ComponentOf<ShopSystem> {
public:
    std::string purchasableID = storedKeys::speed;             // store key of the speed level
    std::string purchasableFireRateID = storedKeys::fireRate;  // store key of the fire-rate level
    std::string purchasableYearID = storedKeys::startYear;     // store key of the start-year level
    int speedCost = 0;                                         // price of the next speed level
    int fireRateCost = 0;                                      // price of the next fire-rate level
    int yearCost = 0;                                          // price of the next start-year level
    host::Ref<PlayerController> playerController;              // takes a bought speed level at once
    host::Ref<YearPoints> yearPoints;                          // the wallet that pays
    host::Ref<EnemyDetect> enemyDetect;                        // takes a bought fire-rate level at once
    host::Ref<host::GameObject> canvas;                        // "Canvas", the root of the interface
    host::Ref<host::GameObject> mainMenuUI;                    // "Canvas/MainMenu_UI", the menu panel
    host::Ref<host::GameObject> upgrade_Year;                  // "Upgrades/Upgrade_Year"
    host::Ref<host::GameObject> upgrade_Speed;                 // "Upgrades/Upgrade_Speed"
    host::Ref<host::GameObject> level_Speed;                   // the speed panel's "Level_Speed"
    host::Ref<host::GameObject> level_year;                    // the start-year panel's "Level_Year"
    host::Ref<host::GameObject> level_fire;                    // the fire-rate panel's "Level_Range"
    host::Ref<host::GameObject> upgrades;                      // "MainMenu_UI/Upgrades"
    host::Ref<host::GameObject> upgrade_FireRate;              // "Upgrades/Upgrade_FireRate"
    host::Ref<host::Text> yearCostTxt;                         // price texts, on each panel's last child
    host::Ref<host::Text> speedCostTxt;
    host::Ref<host::Text> fireRateCostTxt;
    host::Ref<host::Text> fireRateLevelTxt;  // level texts, on each level object's second child
    host::Ref<host::Text> speedLevelTxt;
    host::Ref<host::Text> yearLevelTxt;
    int lastChildIndex_year = 0;  // child count - 1 of each panel
    int lastChildIndex_fire = 0;
    int lastChildIndex_speed = 0;
    int baseYearCost = 100;  // price of level 0 -> 1
    int baseSpeedCost = 100;
    int baseFireRateCost = 100;

    // Takes the provisional prices from the store; the first frame replaces them.
    void OnCreated() override;
    // Finds the wallet and the upgrades' readers, shows the main menu whatever the previous match left it in, and
    // shows each upgrade's stored level and the price of its next level.
    void OnFirstFrame() override;

    // Buy the next level of one upgrade, bound to the panels' buy buttons. A purchase the wallet cannot pay (or a
    // level that cannot grow any more) is refused and changes nothing.
    void BuySpeed();
    // Also raises the current crowd's year by the bought years and credits them as gems.
    void BuyYear();
    void BuyFireRate();

    // Bound to the menu's start control: hides the menu, shows the in-match panel, starts the match and,
    // half a second later, the leaderboard.
    void TapToStart();

    // Bound to the upgrade panels and the start control; the shop is always open in the menu, so they only give
    // the panel's tap its sound.
    void OpenShop();
    void CloseShop() {}

    // What the level after `level` costs when the first costs `basePrice`: 2^level x basePrice, held to the int
    // range.
    static int PriceOfLevel(int level, int basePrice);

private:
    void FindMainMenu();
    void FindPanels();
    void ShowStoredLevels();
    // Pays `cost` for the next level of the upgrade stored under `levelKey` and raises it, saving both at once; the
    // new level, or nothing if the purchase is refused.
    std::optional<int> BuyLevel(int cost, const std::string& levelKey);
    // Pays `cost` for the next level of the upgrade stored under `levelKey`; false (with the log line) if refused.
    bool Pay(int cost, const std::string& levelKey);
    // Stores and returns the level after the stored one of `levelKey`.
    int RaiseLevel(const std::string& levelKey);
    int StoredLevel(const std::string& levelKey) const;
    void UpdateSpeedCost(int param);
    void UpdateYearCost(int param);
    void UpdateFireRateCost(int param);
    void ActivateLeaderBoard();
};
