#pragma once
#include <string>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Ref.h"
#include "host/Text.h"

class EnemyDetect;
class PlayerController;
class YearPoints;

// The main menu: the upgrade shop (speed, start year, fire rate, each priced by its stored level) and the
// tap that leaves the menu and starts the match.
class ShopSystem : public host::ComponentOf<ShopSystem> {
public:
    std::string purchasableID = "Speed";              // store key of the speed level
    std::string purchasableFireRateID = "FireRate";   // store key of the fire-rate level
    std::string purchasableYearID = "StartYear";      // store key of the start-year level
    int speedCost = 0;     // price of the next speed level
    int fireRateCost = 0;  // price of the next fire-rate level
    int yearCost = 0;      // price of the next start-year level
    host::Ref<PlayerController> playerController;
    host::Ref<YearPoints> yearPoints;
    host::Ref<EnemyDetect> enemyDetect;
    host::Ref<host::GameObject> canvas;      // "Canvas", the root of the interface
    host::Ref<host::GameObject> mainMenuUI;  // "Canvas/MainMenu_UI", the menu panel
    host::Ref<host::GameObject> upgrade_Year;   // "Upgrades/Upgrade_Year"
    host::Ref<host::GameObject> upgrade_Speed;  // "Upgrades/Upgrade_Speed"
    host::Ref<host::GameObject> level_Speed;    // the speed panel's "Level_Speed"
    host::Ref<host::GameObject> level_year;     // the start-year panel's "Level_Year"
    host::Ref<host::GameObject> level_fire;     // the fire-rate panel's "Level_Range"
    host::Ref<host::GameObject> upgrades;          // "MainMenu_UI/Upgrades"
    host::Ref<host::GameObject> upgrade_FireRate;  // "Upgrades/Upgrade_FireRate"
    host::Ref<host::Text> yearCostTxt;      // price texts, on each panel's last child
    host::Ref<host::Text> speedCostTxt;
    host::Ref<host::Text> fireRateCostTxt;
    host::Ref<host::Text> fireRateLevelTxt;  // level texts, on each level object's second child
    host::Ref<host::Text> speedLevelTxt;
    host::Ref<host::Text> yearLevelTxt;
    int lastChildIndex_year = 0;   // child count - 1 of each panel
    int lastChildIndex_fire = 0;
    int lastChildIndex_speed = 0;
    int baseYearCost = 100;      // price of level 0 -> 1
    int baseSpeedCost = 100;
    int baseFireRateCost = 100;

    // Shows the main menu, whatever the previous match left it in.
    void OnFirstFrame() override;

    // Bound to the menu's start control: hides the menu, shows the in-match panel, starts the match and,
    // half a second later, the leaderboard.
    void TapToStart();

private:
    void FindMainMenu();
    void ActivateLeaderBoard();
};
