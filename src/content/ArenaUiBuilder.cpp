/*
 * Lays out the arena's canvas: first the panel seen during play, then a win and a lose screen that
 * start hidden. The builder keeps no state of its own. It connects what it makes to components
 * handed in by the caller: the weapon icons go to the CollectingObe, the win screen's coin text to
 * the CoinPickUp, and the main menu buttons call the GameControl. Those three must therefore exist
 * before build runs.
 */
#include "content/ArenaUiBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "arena/CoinPickUp.h"
#include "arena/CollectingObe.h"
#include "arena/GameControl.h"
#include "arena/NearestRivalPointers.h"
#include "arena/PlayerLeftText.h"
#include "content/GameSetup.h"
#include "content/MatchUiBuilder.h"
#include "content/UiColors.h"
#include "content/UiIcons.h"
#include "content/UiParts.h"

namespace {

using ui_parts::hudMargin;

// Shared by the kill markers and the pointers to the nearest rivals.
constexpr Color markerRed{0.9f, 0.2f, 0.2f};
constexpr Color coinGold{1.0f, 0.82f, 0.15f};
constexpr int rivalPointers = 3;  // screen-edge pointers to the rivals nearest to the player
// The held weapon's icon, in the order of the player's weapons.
constexpr std::array<std::pair<const char*, UiIcon>, 4> weaponIcons{{{"Sword Icon", UiIcon::Sword},
                                                                     {"Shovel Icon", UiIcon::Shovel},
                                                                     {"Shuriken Icon", UiIcon::Shuriken},
                                                                     {"Rifle Icon", UiIcon::Rifle}}};
// Used for both the plate and its text, and its height also sets where the kill markers begin.
constexpr Vec2 playersLeftSize{500.0f, 84.0f};
constexpr Vec2 killMarkerSize{56.0f, 56.0f};
constexpr Vec2 weaponPlateSize{140.0f, 140.0f};

}  // namespace

void ArenaUiBuilder::build(host::Scene& scene, GameControl& gameControl, CoinPickUp& coins, CollectingObe& weapons) {
    host::GameObject& canvas = ui_parts::screenCanvas(scene, "Canvas");
    addIngamePanel(canvas, weapons);
    host::GameObject& screens = ui_parts::fullRect(canvas, "End Screens");
    screens.setTag("UI");
    host::GameObject& win = addEndScreen(screens, "Win_UI", "VICTORY!", gameControl);
    // The text starts empty and is handed over for CoinPickUp to fill. The lookup is dereferenced
    // unchecked, so it relies on addEndScreen naming its box "Popup".
    coins.currentLevelCoinText = ui_parts::text(*win.findChild("Popup"), "Coins Won",
                                                {{0.5f, 0.5f}, {0.0f, 20.0f}, {700.0f, 200.0f}}, "", 72.0f, coinGold);
    addEndScreen(screens, "Lose_UI", "KNOCKED OUT", gameControl);
}

void ArenaUiBuilder::addIngamePanel(host::GameObject& canvas, CollectingObe& weapons) {
    host::GameObject& panel = ui_parts::fullRect(canvas, "Ingame_UI");
    // The players-left plate at the top left, the kill markers under it, the coin counter at the top right and the
    // held weapon at the bottom left, all inside the HUD margin.
    host::GameObject& plate =
        ui_parts::image(panel, "Players Left Plate", {{0.0f, 1.0f}, {hudMargin, -hudMargin}, playersLeftSize},
                        ui_colors::panel)
            .gameObject();
    // The header promises this as the panel's first text, so any other text of the panel has to be
    // created after it.
    ui_parts::text(plate, "Players Left", {{0.5f, 0.5f}, {}, playersLeftSize}, PlayerLeftText::TextFor(0),
                   ui_parts::mediumFont)
        .gameObject()
        .addComponent<PlayerLeftText>();
    // Distance down from the top edge: the margin, the plate's height of 84 and a gap of 16, so
    // the markers start 100 below the plate's top.
    const float markersTop = hudMargin + playersLeftSize.y + 16.0f;
    // Counts from 1 because the number is the object's name; the offset uses marker - 1. A step of
    // 72 with discs 56 wide leaves gaps of 16, so marker "3" sits 144 right of the margin.
    for (int marker = 1; marker <= 4; ++marker) {
        host::Image& shown = ui_parts::shape(
            panel, std::to_string(marker),
            {{0.0f, 1.0f}, {hudMargin + 72.0f * static_cast<float>(marker - 1), -markersTop}, killMarkerSize},
            host::Image::Shape::Disc, markerRed);
        ui_parts::outline(shown, ui_colors::outline, 4.0f);
        shown.gameObject().setActive(false);
    }
    host::GameObject& icons = ui_parts::image(panel, "Weapon Icons",
                                              {{0.0f, 0.0f}, {hudMargin, hudMargin}, weaponPlateSize}, ui_colors::panel)
                                  .gameObject();
    // Slot i of gunModels gets icon i, so the order of weaponIcons decides which icon stands for
    // which weapon. All four are centred on the same plate and overlap unless the others are
    // hidden.
    for (std::size_t i = 0; i < weaponIcons.size(); ++i)
        weapons.gunModels[i] =
            UiIcons::add(icons, weaponIcons[i].first, {{0.5f, 0.5f}, {}, {110.0f, 110.0f}}, weaponIcons[i].second);
    ui_parts::gemCounter(panel, "CoinValue", ui_parts::CounterIcon::Coin).color = coinGold;
    std::vector<MatchUiBuilder::PointerLook> pointers;
    for (int nearest = 1; nearest <= rivalPointers; ++nearest)
        pointers.push_back({"Nearest " + std::to_string(nearest), markerRed});
    MatchUiBuilder::addPointers(panel, pointers).addComponent<NearestRivalPointers>();
    MatchUiBuilder::addStick(panel);
}

// Both end screens share this layout and differ in name and title. The returned screen lets the
// caller add to it, as build does with the coin text.
host::GameObject& ArenaUiBuilder::addEndScreen(host::GameObject& screens, const char* name, const char* title,
                                               GameControl& gameControl) {
    host::GameObject& screen = ui_parts::fullRect(screens, name);
    screen.addComponent<host::Image>().color = ui_colors::dim;  // also keeps touches from what lies behind
    host::GameObject& popup =
        ui_parts::image(screen, "Popup", {{0.5f, 0.5f}, {}, {880.0f, 800.0f}}, ui_colors::popup).gameObject();
    ui_parts::text(popup, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 140.0f}}, title, 96.0f);
    // Centres at -200 and 200 with widths of 380 leave 20 between the two buttons and 50 to each
    // side of the popup, which is 880 wide.
    ui_parts::loadSceneOnClick(ui_parts::button(popup, "Play Again", {{0.5f, 0.0f}, {-200.0f, 70.0f}, {380.0f, 160.0f}},
                                                ui_colors::action, "PLAY AGAIN", 52.0f),
                               arenaSceneIndex);
    ui_parts::button(popup, "Main Menu", {{0.5f, 0.0f}, {200.0f, 70.0f}, {380.0f, 160.0f}}, ui_colors::frame,
                     "MAIN MENU", 52.0f)
        .onClick.addListener(gameControl, &GameControl::Restart);
    // Hidden until something activates it by reference, name or tag; its children are built
    // regardless.
    screen.setActive(false);
    return screen;
}
