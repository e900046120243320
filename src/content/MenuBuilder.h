#pragma once
#include "host/core/GameObject.h"

class ShopSystem;

// Builds the main menu "MainMenu_UI" under "Canvas": the title, the gem counter "Gem_Count", the big start
// control bound to ShopSystem.CloseShop and TapToStart, and "Upgrades" with the panels "Upgrade_Speed",
// "Upgrade_Year" and "Upgrade_FireRate", each bound to OpenShop. Each panel's second child is its level object
// ("Level_Speed", "Level_Year", "Level_Range") whose second child holds the level text, and its last child is the
// buy button "Buy" (bound to BuySpeed, BuyYear or BuyFireRate) that holds the price text. The small control
// "GunArena" loads the gun arena.
class MenuBuilder {
public:
    static void build(host::GameObject& canvas, ShopSystem& shop);

private:
    static void addStartControl(host::GameObject& menu, ShopSystem& shop);
    static void addUpgrades(host::GameObject& menu, ShopSystem& shop);
    static void addArenaControl(host::GameObject& menu);
};
