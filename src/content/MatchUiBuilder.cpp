#include "content/MatchUiBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "common/ColorSlots.h"
#include "common/YearMath.h"
#include "content/CrowdColors.h"
#include "content/StickControl.h"
#include "content/UiColors.h"
#include "content/UiParts.h"
#include "economy/InGameGemCount.h"
#include "host/input/InputControls.h"
#include "hud/FadeAndDisappear.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"
#include "hud/UIArrowRestricter.h"
#include "hud/Window_QuestPointer.h"
#include "movement/CustomStick.h"
#include "movement/JoystickPositioner.h"

namespace {

constexpr int leaderboardLines = 4;
constexpr Vec2 lineSize{360.0f, 70.0f};
constexpr float lineStep = 80.0f;

struct NamedColor {
    const char* name;
    const char* label;
    Color color;
};
constexpr std::array<NamedColor, 3> timerBars{{{"SpeedTimer_Fill", "SPEED", {1.0f, 0.9f, 0.2f}},
                                               {"DamageTimer_Fill", "DAMAGE", {0.95f, 0.2f, 0.2f}},
                                               {"FireRateTimer_Fill", "FIRE RATE", {1.0f, 0.55f, 0.1f}}}};
// The pop-up messages, in the order of PopTextHandler's operations.
constexpr std::array<NamedColor, 6> popUps{{{"LevelUp", "NEW ERA!", {0.55f, 0.3f, 0.95f}},
                                            {"EnemyDestroyed", "CROWD DEFEATED!", {0.9f, 0.2f, 0.2f}},
                                            {"FireRateUp", "FIRE RATE UP!", {1.0f, 0.55f, 0.1f}},
                                            {"DamageIncreased", "DAMAGE UP!", {0.95f, 0.2f, 0.2f}},
                                            {"YearUp", nullptr, {1.0f, 0.75f, 0.1f}},  // says the years given
                                            {"SpeedUp", "SPEED UP!", {0.2f, 0.75f, 0.95f}}}};

constexpr Vec2 stickSize{180.0f, 180.0f};
constexpr float stickRange = 100.0f;  // pixels from the centre at which the stick gives full speed

}  // namespace

void MatchUiBuilder::build(host::GameObject& canvas, LeaderboardHandler& leaderboard, PopTextHandler& popTexts,
                           float yearBonus) {
    host::GameObject& panel = ui_parts::fullRect(canvas, "Ingame_UI");
    addLeaderboard(panel, leaderboard);
    addGemCount(panel);
    addTimers(panel);
    addArrows(panel);
    std::vector<PointerLook> crowdPointers;
    for (std::size_t slot = 0; slot < colorSlotNames.size(); ++slot)
        crowdPointers.push_back({std::string(colorSlotNames[slot]), crowd_colors::rivals[slot]});
    addPointers(panel, crowdPointers);
    addPopTexts(panel, popTexts, yearBonus);
    addStick(panel);
    panel.setActive(false);
}

// Four lines at the top left; their frames show once the leaderboard starts.
void MatchUiBuilder::addLeaderboard(host::GameObject& panel, LeaderboardHandler& leaderboard) {
    host::GameObject& board = ui_parts::rect(
        panel, "Leaderboard", {{0.0f, 1.0f}, {30.0f, -30.0f}, {lineSize.x, lineStep * leaderboardLines}});
    for (int line = 0; line < leaderboardLines; ++line) {
        host::Image& frame = ui_parts::image(board, "Line " + std::to_string(line + 1),
                                             {{0.0f, 1.0f}, {0.0f, -lineStep * static_cast<float>(line)}, lineSize},
                                             ui_colors::lineFrame);
        frame.setEnabled(false);
        leaderboard.frames.emplace_back(frame);
        leaderboard.texts.emplace_back(ui_parts::text(
            frame.gameObject(), "Text", {{0.0f, 0.5f}, {20.0f, 0.0f}, {320.0f, 60.0f}}, "", ui_parts::mediumFont));
    }
    leaderboard.colors = crowd_colors::rivals;
    leaderboard.cyanColor = crowd_colors::player;
}

void MatchUiBuilder::addGemCount(host::GameObject& panel) {
    host::Text& count = ui_parts::gemCounter(panel, "InGame_Gem_Count");
    count.gameObject().parent()->addComponent<InGameGemCount>().textMesh = count;
}

// Three bars under the top edge, each shown while its boost lasts.
void MatchUiBuilder::addTimers(host::GameObject& panel) {
    constexpr Vec2 barSize{420.0f, 44.0f};
    constexpr float barStep = 56.0f;
    host::GameObject& timers =
        ui_parts::rect(panel, "Timers", {{0.5f, 1.0f}, {0.0f, -140.0f}, {barSize.x, barStep * 3}});
    for (std::size_t i = 0; i < timerBars.size(); ++i) {
        host::Image& bar =
            ui_parts::image(timers, timerBars[i].name,
                            {{0.5f, 1.0f}, {0.0f, -barStep * static_cast<float>(i)}, barSize}, timerBars[i].color);
        ui_parts::text(bar.gameObject(), "Label", {{0.5f, 0.5f}, {}, barSize}, timerBars[i].label, ui_parts::smallFont,
                       Color::black());
        bar.gameObject().setActive(false);
    }
}

// One arrow per colour slot, turning about the screen centre toward its crowd. An arrow points up its rectangle
// and EnemyLookAt turns it by the crowd's bearing (clockwise from ahead) less 90 degrees, anticlockwise; the
// holder mirrors that across the screen's diagonal (mirrored in x, then turned a quarter clockwise), so that
// ahead comes out up the screen and to the right, right.
void MatchUiBuilder::addArrows(host::GameObject& panel) {
    host::GameObject& arrows = ui_parts::fullRect(panel, "Arrow Parents");
    arrows.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    arrows.transform().setLocalEulerAngles({0.0f, 0.0f, -90.0f});
    for (std::size_t slot = 0; slot < colorSlotNames.size(); ++slot)
        ui_parts::image(arrows, "Arrow " + std::string(colorSlotNames[slot]),
                        {{0.5f, 0.5f}, {}, {36.0f, 60.0f}, {0.5f, -3.0f}}, crowd_colors::rivals[slot])
            .gameObject()
            .addComponent<UIArrowRestricter>();
}

// The pointers lie in a full-screen rectangle, each placed on the screen border while its target is out of view;
// a pointer's picture is its first child.
host::GameObject& MatchUiBuilder::addPointers(host::GameObject& panel, const std::vector<PointerLook>& looks) {
    host::GameObject& pointers = ui_parts::fullRect(panel, "Pointers");
    for (const PointerLook& look : looks) {
        host::GameObject& pointer =
            ui_parts::rect(pointers, "Pointer " + look.color, {{0.0f, 0.0f}, {}, {80.0f, 80.0f}});
        ui_parts::image(pointer, "Picture", {{0.5f, 0.5f}, {}, {70.0f, 50.0f}}, look.picture).setEnabled(false);
        auto& placer = pointer.addComponent<Window_QuestPointer>();
        placer.arrowSprite = "pointer arrow";
        placer.color = look.color;
        placer.order = 0;
    }
    return pointers;
}

void MatchUiBuilder::addPopTexts(host::GameObject& panel, PopTextHandler& popTexts, float yearBonus) {
    const std::string yearUpLabel = "+" + formatYear(yearBonus) + " YEARS!";
    host::GameObject& messages = ui_parts::fullRect(panel, "Pop Texts");
    for (const NamedColor& message : popUps) {
        host::Image& banner =
            ui_parts::image(messages, message.name, {{0.5f, 0.5f}, {0.0f, 420.0f}, {760.0f, 130.0f}}, message.color);
        ui_parts::text(banner.gameObject(), "Text", {{0.5f, 0.5f}, {}, {740.0f, 120.0f}},
                       message.label ? message.label : yearUpLabel, 72.0f);
        banner.gameObject().addComponent<FadeAndDisappear>();
        banner.gameObject().setActive(false);
        popTexts.popTexts.emplace_back(banner.gameObject());
    }
}

// The stick's knob lies in a full-screen rectangle, so that its anchored position is a screen position.
void MatchUiBuilder::addStick(host::GameObject& panel) {
    host::GameObject& area = ui_parts::fullRect(panel, "Joystick");
    auto& positioner = area.addComponent<JoystickPositioner>();
    const std::string press(host::InputControls::touchPressPath);
    positioner.firstTouch = host::InputAction::button(press, host::InputAction::Interaction::Press);
    positioner.endTouch = host::InputAction::button(press, host::InputAction::Interaction::Release);
    positioner.touchScreenPos = host::InputAction::value2D(std::string(host::InputControls::touchPositionPath));
    host::GameObject& knob =
        ui_parts::image(area, "Stick", {{0.0f, 0.0f}, {}, stickSize, {0.5f, 0.5f}}, Color::white()).gameObject();
    auto& stick = knob.addComponent<CustomStick>();
    stick.controlPath = stickControlPath;
    stick.setMovementRange(stickRange);
}
