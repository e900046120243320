#include "content/MenuBuilder.h"

#include <array>

#include "content/GameSetup.h"
#include "content/SoundControlsBuilder.h"
#include "content/UiColors.h"
#include "content/UiIcons.h"
#include "content/UiParts.h"
#include "economy/BuyButtonFeedback.h"
#include "economy/ShopSystem.h"
#include "host/core/Engine.h"
#include "hud/LevelNumberText.h"

namespace {

struct UpgradePanel {
    const char* name;
    const char* title;
    const char* levelName;
    void (ShopSystem::*buy)();
    int ShopSystem::*price;
};
constexpr std::array<UpgradePanel, 3> upgradePanels{
    {{"Upgrade_Speed", "SPEED", "Level_Speed", &ShopSystem::BuySpeed, &ShopSystem::speedCost},
     {"Upgrade_Year", "START YEAR", "Level_Year", &ShopSystem::BuyYear, &ShopSystem::yearCost},
     {"Upgrade_FireRate", "FIRE RATE", "Level_Range", &ShopSystem::BuyFireRate, &ShopSystem::fireRateCost}}};
constexpr Vec2 panelSize{320.0f, 400.0f};
constexpr float panelGap = 30.0f;
constexpr float upgradesBottom = 110.0f;
constexpr Vec2 buySize{280.0f, 110.0f};

// The title block under the top margin; the top-left corner beside it is left free for a settings control.
constexpr float titleTop = ui_parts::hudMargin + 110.0f;
// The crowd stands in the middle of the screen with its year over it: the controls keep below it.
constexpr float startControlMiddle = -210.0f;  // from the screen's middle
constexpr Vec2 startControlSize{760.0f, 180.0f};
constexpr Vec2 arenaControlSize{420.0f, 90.0f};

host::Text& outlinedText(host::GameObject& parent, std::string name, const ui_parts::Place& place, std::string content,
                         float fontSize, Color color = Color::white()) {
    host::Text& label = ui_parts::text(parent, std::move(name), place, std::move(content), fontSize, color);
    label.outlineColor = ui_colors::outline;
    return label;
}

// The price on the buy button, with the gem icon; greyed while the wallet cannot pay it. The button stays the
// panel's last child, where the shop finds the price text.
void addBuyButton(host::GameObject& face, const UpgradePanel& panel, ShopSystem& shop) {
    host::Text& refused = outlinedText(face, "Refused", {{0.5f, 0.0f}, {0.0f, buySize.y + 40.0f}, {320.0f, 50.0f}},
                                       "NOT ENOUGH GEMS", ui_parts::smallFont * 0.8f, ui_colors::refusedText);
    host::Button& buy = ui_parts::button(face, "Buy", {{0.5f, 0.0f}, {0.0f, 20.0f}, buySize}, ui_colors::action, "100",
                                         ui_parts::mediumFont);
    host::GameObject& button = buy.gameObject();
    host::GameObject& label = *button.findChild("Label");
    label.getComponent<host::RectTransform>()->anchoredPosition = {30.0f, 0.0f};
    UiIcons::add(button, "Gem", {{0.0f, 0.5f}, {30.0f, 0.0f}, {56.0f, 56.0f}}, UiIcon::Gem);
    auto& feedback = button.addComponent<BuyButtonFeedback>();
    feedback.shop = shop;
    feedback.price = panel.price;
    feedback.label = *label.getComponent<host::Text>();
    feedback.refusedText = refused;
    feedback.payableFace = ui_colors::action;
    feedback.payableLabel = Color::white();
    feedback.unpayableFace = ui_colors::unaffordable;
    feedback.unpayableLabel = ui_colors::unaffordableText;
    buy.onClick.addListener(feedback, &BuyButtonFeedback::Refuse);  // before the buy, which may empty the wallet
    buy.onClick.addListener(shop, panel.buy);
}

// A tap on the panel outside its buy button opens the shop, which the menu always shows.
void addUpgradePanel(host::GameObject& upgrades, const UpgradePanel& panel, float x, ShopSystem& shop) {
    host::GameObject& face =
        ui_parts::image(upgrades, panel.name, {{0.0f, 0.0f}, {x, 0.0f}, panelSize}, ui_colors::panel).gameObject();
    face.addComponent<host::Button>().onClick.addListener(shop, &ShopSystem::OpenShop);
    ui_parts::text(face, "Title", {{0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 60.0f}}, panel.title, ui_parts::smallFont);
    host::GameObject& level = ui_parts::rect(face, panel.levelName, {{0.5f, 1.0f}, {0.0f, -90.0f}, {300.0f, 120.0f}});
    ui_parts::text(level, "Label", {{0.5f, 1.0f}, {}, {300.0f, 40.0f}}, "UPGRADE", ui_parts::smallFont * 0.7f,
                   ui_colors::mutedText);
    ui_parts::text(level, "Value", {{0.5f, 0.0f}, {}, {300.0f, 80.0f}}, "0", ui_parts::largeFont);
    addBuyButton(face, panel, shop);
}

}  // namespace

void MenuBuilder::build(host::GameObject& canvas, ShopSystem& shop) {
    host::GameObject& menu = ui_parts::fullRect(canvas, "MainMenu_UI");
    outlinedText(menu, "Title", {{0.5f, 1.0f}, {0.0f, -ui_parts::hudMargin - 90.0f}, {1000.0f, 150.0f}}, "ERA CROWDS",
                 110.0f);
    outlinedText(menu, "Level", {{0.5f, 1.0f}, {0.0f, -titleTop - 140.0f}, {600.0f, 80.0f}}, "LEVEL 1",
                 ui_parts::largeFont * 0.75f, ui_colors::levelText)
        .gameObject()
        .addComponent<LevelNumberText>();
    outlinedText(menu, "Hint", {{0.5f, 1.0f}, {0.0f, -titleTop - 230.0f}, {1000.0f, 60.0f}},
                 "Lead your crowd through the ages", ui_parts::smallFont);
    ui_parts::gemCounter(menu, "Gem_Count");
    addStartControl(menu, shop);
    addUpgrades(menu, shop);
    addArenaControl(menu);
    SoundControlsBuilder::build(menu);
}

// A small control between the start control and the upgrades that leaves for the gun arena.
void MenuBuilder::addArenaControl(host::GameObject& menu) {
    const float bottom = upgradesBottom + panelSize.y + 30.0f;
    host::Button& arena = ui_parts::button(menu, "GunArena", {{0.5f, 0.0f}, {0.0f, bottom}, arenaControlSize},
                                           ui_colors::frame, "GUN ARENA", ui_parts::mediumFont * 0.9f);
    ui_parts::outline(*arena.gameObject().getComponent<host::Image>(), ui_colors::outline, 3.0f);
    ui_parts::loadSceneOnClick(arena, arenaSceneIndex);
}

// A wide band under the crowd in the middle of the screen closes the shop and starts the match.
void MenuBuilder::addStartControl(host::GameObject& menu, ShopSystem& shop) {
    host::Button& start =
        ui_parts::button(menu, "TapToStart", {{0.5f, 0.5f}, {0.0f, startControlMiddle}, startControlSize},
                         ui_colors::tapArea, "TAP TO START", ui_parts::largeFont);
    start.onClick.addListener(shop, &ShopSystem::CloseShop);
    start.onClick.addListener(shop, &ShopSystem::TapToStart);
}

void MenuBuilder::addUpgrades(host::GameObject& menu, ShopSystem& shop) {
    const float width = panelSize.x * 3.0f + panelGap * 2.0f;
    host::GameObject& upgrades =
        ui_parts::rect(menu, "Upgrades", {{0.5f, 0.0f}, {0.0f, upgradesBottom}, {width, panelSize.y}});
    for (std::size_t i = 0; i < upgradePanels.size(); ++i)
        addUpgradePanel(upgrades, upgradePanels[i], static_cast<float>(i) * (panelSize.x + panelGap), shop);
}
