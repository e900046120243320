#include "content/MenuBuilder.h"

#include <array>

#include "content/GameSetup.h"
#include "content/SoundControlsBuilder.h"
#include "content/UiColors.h"
#include "content/UiParts.h"
#include "economy/ShopSystem.h"
#include "host/core/Engine.h"

namespace {

struct UpgradePanel {
    const char* name;
    const char* title;
    const char* levelName;
    void (ShopSystem::*buy)();
};
constexpr std::array<UpgradePanel, 3> upgradePanels{
    {{"Upgrade_Speed", "SPEED", "Level_Speed", &ShopSystem::BuySpeed},
     {"Upgrade_Year", "START YEAR", "Level_Year", &ShopSystem::BuyYear},
     {"Upgrade_FireRate", "FIRE RATE", "Level_Range", &ShopSystem::BuyFireRate}}};
constexpr Vec2 panelSize{320.0f, 400.0f};
constexpr float panelGap = 30.0f;

// A tap on the panel outside its buy button opens the shop, which the menu always shows.
void addUpgradePanel(host::GameObject& upgrades, const UpgradePanel& panel, float x, ShopSystem& shop) {
    host::GameObject& face =
        ui_parts::image(upgrades, panel.name, {{0.0f, 0.0f}, {x, 0.0f}, panelSize}, ui_colors::panel).gameObject();
    face.addComponent<host::Button>().onClick.addListener(shop, &ShopSystem::OpenShop);
    ui_parts::text(face, "Title", {{0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 60.0f}}, panel.title, ui_parts::smallFont);
    host::GameObject& level = ui_parts::rect(face, panel.levelName, {{0.5f, 1.0f}, {0.0f, -100.0f}, {300.0f, 130.0f}});
    ui_parts::text(level, "Label", {{0.5f, 1.0f}, {}, {300.0f, 50.0f}}, "LEVEL", ui_parts::smallFont);
    ui_parts::text(level, "Value", {{0.5f, 0.0f}, {}, {300.0f, 80.0f}}, "0", ui_parts::largeFont);
    ui_parts::button(face, "Buy", {{0.5f, 0.0f}, {0.0f, 20.0f}, {280.0f, 110.0f}}, ui_colors::action, "100",
                     ui_parts::mediumFont)
        .onClick.addListener(shop, panel.buy);
}

}  // namespace

void MenuBuilder::build(host::GameObject& canvas, ShopSystem& shop) {
    host::GameObject& menu = ui_parts::fullRect(canvas, "MainMenu_UI");
    ui_parts::text(menu, "Title", {{0.5f, 1.0f}, {0.0f, -240.0f}, {1000.0f, 170.0f}}, "ERA CROWDS", 110.0f);
    ui_parts::text(menu, "Hint", {{0.5f, 1.0f}, {0.0f, -420.0f}, {1000.0f, 70.0f}}, "Lead your crowd through the ages",
                   ui_parts::smallFont);
    ui_parts::gemCounter(menu, "Gem_Count");
    addStartControl(menu, shop);
    addUpgrades(menu, shop);
    addArenaControl(menu);
    SoundControlsBuilder::build(menu);
}

// A small control under the title that leaves for the gun arena.
void MenuBuilder::addArenaControl(host::GameObject& menu) {
    host::Button& arena = ui_parts::button(menu, "GunArena", {{0.5f, 1.0f}, {0.0f, -540.0f}, {420.0f, 100.0f}},
                                           ui_colors::frame, "GUN ARENA", ui_parts::mediumFont);
    ui_parts::loadSceneOnClick(arena, arenaSceneIndex);
}

// A wide band between the crowd in the middle of the screen and the upgrades closes the shop and starts the match.
void MenuBuilder::addStartControl(host::GameObject& menu, ShopSystem& shop) {
    host::Button& start = ui_parts::button(menu, "TapToStart", {{0.5f, 0.5f}, {0.0f, -250.0f}, {900.0f, 300.0f}},
                                           ui_colors::tapArea, "TAP TO START", ui_parts::largeFont);
    start.onClick.addListener(shop, &ShopSystem::CloseShop);
    start.onClick.addListener(shop, &ShopSystem::TapToStart);
}

void MenuBuilder::addUpgrades(host::GameObject& menu, ShopSystem& shop) {
    const float width = panelSize.x * 3.0f + panelGap * 2.0f;
    host::GameObject& upgrades = ui_parts::rect(menu, "Upgrades", {{0.5f, 0.0f}, {0.0f, 110.0f}, {width, panelSize.y}});
    for (std::size_t i = 0; i < upgradePanels.size(); ++i)
        addUpgradePanel(upgrades, upgradePanels[i], static_cast<float>(i) * (panelSize.x + panelGap), shop);
}
