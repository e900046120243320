#include "content/MatchUiBuilder.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/ColorSlots.h"
#include "common/YearMath.h"
#include "content/CrowdColors.h"
#include "content/StickControl.h"
#include "content/UiColors.h"
#include "content/UiIcons.h"
#include "content/UiParts.h"
#include "economy/InGameGemCount.h"
#include "host/input/InputControls.h"
#include "hud/ArrowRing.h"
#include "hud/FadeAndDisappear.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"
#include "hud/UIArrowRestricter.h"
#include "hud/Window_QuestPointer.h"
#include "movement/CustomStick.h"
#include "movement/JoystickPositioner.h"
#include "movement/StickBase.h"

namespace {

using Shape = host::Image::Shape;
using ui_parts::hudMargin;

constexpr int leaderboardLines = 4;
constexpr Vec2 lineSize{330.0f, 60.0f};
constexpr float lineStep = 68.0f;

struct Bar {
    const char* name;
    const char* label;
    Color color;
    UiIcon icon;
};
constexpr std::array<Bar, 3> timerBars{{{"SpeedTimer_Fill", "SPEED", {1.0f, 0.9f, 0.2f}, UiIcon::Speed},
                                        {"DamageTimer_Fill", "DAMAGE", {0.95f, 0.25f, 0.2f}, UiIcon::Damage},
                                        {"FireRateTimer_Fill", "FIRE RATE", {1.0f, 0.6f, 0.15f}, UiIcon::FireRate}}};
constexpr Vec2 timerRow{330.0f, 52.0f};
constexpr float timerStep = 64.0f;
constexpr float timersTop = hudMargin + ui_parts::counterSize.y + 20.0f;  // under the gem counter

struct PopUp {
    const char* name;
    const char* label;
    Color color;
    std::optional<UiIcon> icon;
};
// The pop-up messages, in the order of PopTextHandler's operations.
const std::array<PopUp, 6> popUps{{{"LevelUp", "NEW ERA!", {0.65f, 0.4f, 1.0f}, std::nullopt},
                                   {"EnemyDestroyed", "CROWD DEFEATED!", {1.0f, 0.42f, 0.36f}, std::nullopt},
                                   {"FireRateUp", "FIRE RATE UP!", {1.0f, 0.6f, 0.15f}, UiIcon::FireRate},
                                   {"DamageIncreased", "DAMAGE UP!", {1.0f, 0.42f, 0.36f}, UiIcon::Damage},
                                   {"YearUp", nullptr, {1.0f, 0.8f, 0.15f}, UiIcon::Years},  // says the years given
                                   {"SpeedUp", "SPEED UP!", {1.0f, 0.9f, 0.2f}, UiIcon::Speed}}};
constexpr Vec2 popUpSize{760.0f, 100.0f};
constexpr float popUpHeight = 0.22f;  // of the screen, under the crowd and the arrows around it

constexpr Vec2 pointerSize{60.0f, 52.0f};
constexpr Vec2 directionArrowSize{40.0f, 52.0f};
constexpr float markerOutline = 4.0f;

constexpr Vec2 stickBaseSize{300.0f, 300.0f};
constexpr Vec2 knobSize{110.0f, 110.0f};
constexpr Color stickLight{1.0f, 1.0f, 1.0f, 0.75f};
constexpr Color stickShade{0.04f, 0.04f, 0.07f, 0.45f};
constexpr float stickRange = 100.0f;  // pixels from the centre at which the stick gives full speed

}  // namespace

void MatchUiBuilder::build(host::GameObject& canvas, LeaderboardHandler& leaderboard, PopTextHandler& popTexts,
                           float yearBonus) {
    host::GameObject& panel = ui_parts::fullRect(canvas, "Ingame_UI");
    std::vector<PointerLook> crowdPointers;
    for (std::size_t slot = 0; slot < colorSlotNames.size(); ++slot)
        crowdPointers.push_back({std::string(colorSlotNames[slot]), crowd_colors::rivals[slot]});
    addPointers(panel, crowdPointers);  // first: drawn under the rest of the HUD
    addArrows(panel);
    addLeaderboard(panel, leaderboard);
    addGemCount(panel);
    addTimers(panel);
    addPopTexts(panel, popTexts, yearBonus);
    addStick(panel);
    auto& ring = *panel.findChild("Arrow Parents")->getComponent<ArrowRing>();
    for (const char* name : {"Leaderboard", "InGame_Gem_Count", "Timers", "Pop Texts"})
        ring.keepClearOf.emplace_back(*panel.findChild(name));
    panel.setActive(false);
}

// Four lines at the top left inside the HUD margin; their frames show once the leaderboard starts.
void MatchUiBuilder::addLeaderboard(host::GameObject& panel, LeaderboardHandler& leaderboard) {
    host::GameObject& board = ui_parts::rect(
        panel, "Leaderboard", {{0.0f, 1.0f}, {hudMargin, -hudMargin}, {lineSize.x, lineStep * leaderboardLines}});
    for (int line = 0; line < leaderboardLines; ++line) {
        host::Image& frame = ui_parts::image(board, "Line " + std::to_string(line + 1),
                                             {{0.0f, 1.0f}, {0.0f, -lineStep * static_cast<float>(line)}, lineSize},
                                             ui_colors::lineFrame);
        frame.setEnabled(false);
        leaderboard.frames.emplace_back(frame);
        leaderboard.texts.emplace_back(
            ui_parts::text(frame.gameObject(), "Text", {{0.5f, 0.5f}, {}, lineSize}, "", ui_parts::mediumFont * 0.9f));
    }
    leaderboard.colors = crowd_colors::rivalTexts;
    leaderboard.cyanColor = crowd_colors::player;
}

void MatchUiBuilder::addGemCount(host::GameObject& panel) {
    host::Text& count = ui_parts::gemCounter(panel, "InGame_Gem_Count");
    count.gameObject().parent()->addComponent<InGameGemCount>().textMesh = count;
}

// Three rows under the gem counter, each shown while its boost lasts: a plate with the boost's icon and name, and
// the draining fill over its dark track.
void MatchUiBuilder::addTimers(host::GameObject& panel) {
    host::GameObject& timers = ui_parts::rect(
        panel, "Timers", {{1.0f, 1.0f}, {-hudMargin, -timersTop}, {timerRow.x, timerStep * timerBars.size()}});
    constexpr Vec2 plateSize{200.0f, timerRow.y};
    constexpr Vec2 fillSize{timerRow.x - plateSize.x - 24.0f, 26.0f};
    for (std::size_t i = 0; i < timerBars.size(); ++i) {
        const Bar& bar = timerBars[i];
        const float rowMiddle = -timerStep * static_cast<float>(i) - timerRow.y * 0.5f;
        host::Image& fill =
            ui_parts::image(timers, bar.name, {{1.0f, 1.0f}, {-8.0f, rowMiddle}, fillSize, {1.0f, 0.5f}}, bar.color);
        ui_parts::outline(fill, ui_colors::inset, 8.0f);  // the track
        host::GameObject& plate =
            ui_parts::image(fill.gameObject(), "Plate", {{0.0f, 0.5f}, {-16.0f, 0.0f}, plateSize, {1.0f, 0.5f}},
                            ui_colors::panel)
                .gameObject();
        UiIcons::add(plate, "Icon", {{0.0f, 0.5f}, {6.0f, 0.0f}, {42.0f, 42.0f}}, bar.icon);
        ui_parts::text(plate, "Label", {{1.0f, 0.5f}, {-6.0f, 0.0f}, {146.0f, timerRow.y}}, bar.label,
                       ui_parts::smallFont * 0.72f);
        fill.gameObject().setActive(false);
    }
}

// One chevron per colour slot on a ring around the player's crowd, pointing toward its crowd. EnemyLookAt turns
// an arrow by the crowd's bearing (clockwise from ahead) less 90 degrees, anticlockwise; the ring mirrors that
// upside down, so that ahead comes out up the screen and to the right, right.
void MatchUiBuilder::addArrows(host::GameObject& panel) {
    host::GameObject& arrows = ui_parts::rect(panel, "Arrow Parents", {{0.0f, 0.0f}, {}, {}});
    arrows.transform().setLocalScale({1.0f, -1.0f, 1.0f});
    arrows.addComponent<ArrowRing>();
    for (std::size_t slot = 0; slot < colorSlotNames.size(); ++slot) {
        host::Image& arrow = ui_parts::shape(arrows, "Arrow " + std::string(colorSlotNames[slot]),
                                             {{0.5f, 0.5f}, {}, directionArrowSize, {-4.0f, 0.5f}}, Shape::Chevron,
                                             crowd_colors::rivals[slot]);
        ui_parts::outline(arrow, ui_colors::outline, markerOutline);
        arrow.raycastTarget = false;
        arrow.gameObject().addComponent<UIArrowRestricter>();
    }
}

// The pointers lie in a full-screen rectangle, each an outlined arrow placed on the border 100 pixels in from the
// screen edges while its target is out of view; a pointer's picture is its first child.
host::GameObject& MatchUiBuilder::addPointers(host::GameObject& panel, const std::vector<PointerLook>& looks) {
    host::GameObject& pointers = ui_parts::fullRect(panel, "Pointers");
    for (const PointerLook& look : looks) {
        host::GameObject& pointer =
            ui_parts::rect(pointers, "Pointer " + look.color, {{0.0f, 0.0f}, {}, {80.0f, 80.0f}});
        host::Image& picture =
            ui_parts::shape(pointer, "Picture", {{0.5f, 0.5f}, {}, pointerSize}, Shape::Arrow, look.picture);
        ui_parts::outline(picture, ui_colors::outline, markerOutline);
        picture.raycastTarget = false;
        picture.setEnabled(false);
        auto& placer = pointer.addComponent<Window_QuestPointer>();
        placer.arrowSprite = "pointer arrow";
        placer.color = look.color;
        placer.order = 0;
    }
    return pointers;
}

// The banners share one place, under the crowd in the middle of the screen: a dark plate outlined in the event's
// colour.
void MatchUiBuilder::addPopTexts(host::GameObject& panel, PopTextHandler& popTexts, float yearBonus) {
    const std::string yearUpLabel = "+" + formatYear(yearBonus) + " YEARS!";
    host::GameObject& messages = ui_parts::fullRect(panel, "Pop Texts");
    for (const PopUp& message : popUps) {
        host::Image& banner = ui_parts::image(messages, message.name,
                                              {{0.5f, popUpHeight}, {}, popUpSize, {0.5f, 0.5f}}, ui_colors::inset);
        ui_parts::outline(banner, message.color, 6.0f);
        banner.raycastTarget = false;
        // Outlined: the banner fades before the message goes, leaving the letters over the ground.
        ui_parts::text(banner.gameObject(), "Text", {{0.5f, 0.5f}, {}, {popUpSize.x - 200.0f, popUpSize.y}},
                       message.label ? message.label : yearUpLabel, 52.0f, message.color)
            .outlineColor = ui_colors::outline;
        if (message.icon) {
            UiIcons::add(banner.gameObject(), "Icon", {{0.0f, 0.5f}, {24.0f, 0.0f}, {70.0f, 70.0f}}, *message.icon);
            UiIcons::add(banner.gameObject(), "Icon 2", {{1.0f, 0.5f}, {-24.0f, 0.0f}, {70.0f, 70.0f}}, *message.icon);
        }
        banner.gameObject().addComponent<FadeAndDisappear>();
        banner.gameObject().setActive(false);
        popTexts.popTexts.emplace_back(banner.gameObject());
    }
}

// The stick's base ring lies in a full-screen rectangle, so that its anchored position is a screen position: it
// stays where the finger went down, and the knob on it follows the finger.
void MatchUiBuilder::addStick(host::GameObject& panel) {
    host::GameObject& area = ui_parts::fullRect(panel, "Joystick");
    auto& positioner = area.addComponent<JoystickPositioner>();
    const std::string press(host::InputControls::touchPressPath);
    positioner.firstTouch = host::InputAction::button(press, host::InputAction::Interaction::Press);
    positioner.endTouch = host::InputAction::button(press, host::InputAction::Interaction::Release);
    positioner.touchScreenPos = host::InputAction::value2D(std::string(host::InputControls::touchPositionPath));
    host::Image& ring =
        ui_parts::shape(area, "Stick Base", {{0.0f, 0.0f}, {}, stickBaseSize, {0.5f, 0.5f}}, Shape::Ring, stickLight);
    ui_parts::outline(ring, stickShade, 3.0f);
    ring.raycastTarget = false;
    ring.setEnabled(false);
    host::GameObject& knob =
        ui_parts::shape(area, "Stick", {{0.0f, 0.0f}, {}, knobSize, {0.5f, 0.5f}}, Shape::Disc, Color::white())
            .gameObject();
    auto& stick = knob.addComponent<CustomStick>();
    stick.controlPath = stickControlPath;
    stick.setMovementRange(stickRange);
    host::Image& face =
        ui_parts::shape(knob, "Face", {{0.5f, 0.5f}, {}, knobSize, {0.5f, 0.5f}}, Shape::Disc, stickLight);
    ui_parts::outline(face, stickShade, 3.0f);
    face.raycastTarget = false;
    face.setEnabled(false);
    ring.gameObject().addComponent<StickBase>().knobFace = face;
}
