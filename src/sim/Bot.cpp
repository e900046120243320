/*
 * Chooses one activity per frame from what the scene shows: tapping through the main menu, tapping
 * an end screen away, steering a running match, or keeping the finger up. Taps go through
 * tapWhenReady, which holds the shared waiting time. In a match, ArenaView supplies the sight,
 * BattlePlanner and PowerUpSeeker propose courses, and steer turns the chosen one into a stick
 * drag.
 */
#include "sim/Bot.h"

#include <charconv>
#include <string>
#include <system_error>

#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/view/Screen.h"
#include "match/GameManager.h"
#include "movement/CustomStick.h"

namespace {

constexpr float fullDeflection = 1.5f;  // drags this many stick ranges away, so that the stick clamps to full

Vec2 centreOf(const host::GameObject& control) {
    const auto* rect = control.getComponent<host::RectTransform>();
    if (!rect) return {};
    const host::Rect area = rect->screenRect();
    return area.min() + area.size() * 0.5f;
}

Vec2 screenCentre(const host::Screen& screen) {
    return {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
}

// The whole number a text shows, if it shows one.
std::optional<int> shownNumber(const host::Text* text) {
    if (!text) return std::nullopt;
    int value = 0;
    const std::string& shown = text->text;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12"
    // gives 12, while "12k" gives none. Empty text fails with an error.
    if (error != std::errc{} || end != shown.data() + shown.size()) return std::nullopt;
    return value;
}

const host::GameObject* buttonObject(const host::GameObject& screen) {
    const auto* button = screen.getComponentInChildren<host::Button>();
    return button ? &button->gameObject() : nullptr;
}

}  // namespace

Bot::Bot(host::Engine& engine, BotStyle style)
    : engine_(engine),
      style_(style),
      finger_(host::InputModule::install(engine)),
      mainMenu_(engine, "MainMenu_UI"),
      winScreen_(engine, "Win_UI"),
      loseScreen_(engine, "Lose_UI") {}

host::GameObject* Bot::openEndScreen() {
    if (host::GameObject* win = winScreen_.open()) return win;
    return loseScreen_.open();
}

void Bot::act() {
    // The order matters: an open menu or end screen takes precedence over the match flags, so the
    // crowd is not steered behind it.
    if (host::GameObject* menu = mainMenu_.open()) {
        const MenuChoice choice = menuChoice(*menu);
        // The gems are remembered only when a tap really happened. Tapping start clears them, so
        // the next visit to the menu may buy again.
        if (tapWhenReady(*menu, choice.control)) gemsBeforePurchase_ = choice.buys ? choice.gemsShown : std::nullopt;
    } else if (host::GameObject* endScreen = openEndScreen()) {
        // The finger may still be dragging the stick from the match, and the tap below can be half
        // a second away.
        finger_.lift();
        tapWhenReady(*endScreen, buttonObject(*endScreen));
    } else if (style_ == BotStyle::Fighter && GameManager::isGameStarted && !GameManager::isGameFinished) {
        playMatch();
    } else {
        finger_.lift();
    }
}

Bot::MenuChoice Bot::menuChoice(const host::GameObject& menu) const {
    const host::GameObject* counter = menu.findChild("Gem_Count");
    const std::optional<int> gems = shownNumber(counter ? counter->getComponentInChildren<host::Text>() : nullptr);
    // A purchase that left the gems as they were did not go through: tapping it again would never end.
    const bool lastPurchaseFailed = gemsBeforePurchase_ && gemsBeforePurchase_ == gems;
    // If 30 gems were shown before the purchase and 30 are shown now, only the start control is
    // left; if 20 are shown now, buying goes on.
    const host::GameObject* cheapest = lastPurchaseFailed ? nullptr : cheapestAffordable(menu, gems);
    if (cheapest) return {cheapest, gems, true};
    return {menu.findChild("TapToStart"), gems, false};
}

const host::GameObject* Bot::cheapestAffordable(const host::GameObject& menu, std::optional<int> gems) {
    const host::GameObject* cheapest = nullptr;
    int cheapestPrice = 0;
    if (const host::GameObject* upgrades = menu.findChild("Upgrades"); upgrades && gems) {
        for (std::size_t i = 0; i < upgrades->childCount(); ++i) {
            const host::GameObject* buy = upgrades->child(i).findChild("Buy");
            const std::optional<int> price = shownNumber(buy ? buy->getComponentInChildren<host::Text>() : nullptr);
            // A price equal to the gems is affordable, and of equal prices the first stays. With
            // 25 gems and prices 30, 20 and 20, the second is chosen.
            if (!price || *price > *gems || (cheapest && *price >= cheapestPrice)) continue;
            cheapest = buy;
            cheapestPrice = *price;
        }
    }
    return cheapest;
}

bool Bot::tapWhenReady(host::GameObject& screen, const host::GameObject* control) {
    const double now = engine_.time().time;
    // A different screen starts the wait afresh, so time spent on the last one does not count.
    if (screenSeen_.get() != &screen) {
        screenSeen_ = screen;
        screenSeenSince_ = now;
    }
    // The tiny allowance keeps rounding in the game time from delaying a tap by a frame.
    if (!control || now - screenSeenSince_ + 1e-9 < reactionSeconds) return false;
    finger_.tap(centreOf(*control));
    // Restarting the wait spaces repeated taps on a screen that stays open; without it, one would
    // follow every frame.
    screenSeenSince_ = now;
    return true;
}

void Bot::playMatch() {
    const double now = engine_.time().time;
    // A changed load count means the view's references belong to an earlier scene. Planner and
    // seeker are reset with it, because their plan times and detours come from the last match.
    if (!arena_ || arenaLoad_ != engine_.loadsCompleted()) {
        arena_.emplace(engine_.scene());
        arenaLoad_ = engine_.loadsCompleted();
        planner_ = BattlePlanner{};
        seeker_.reset();
    }
    // Replanning comes before isFleeing() is read, so that the power-up choice below goes by the
    // current plan.
    if (planner_.isDue(now)) planner_.replan(arena_->look(), now);
    // Power-ups are worth a detour, but not while running away.
    const std::optional<Vec3> toPowerUp = planner_.isFleeing() ? std::nullopt : seeker_.course(engine_.scene(), now);
    steer(toPowerUp ? toPowerUp : planner_.course());
}

void Bot::steer(std::optional<Vec3> course) {
    if (!stick_) stick_ = engine_.scene().findObjectOfType<CustomStick>();
    if (!course || !stick_) {
        finger_.lift();
        return;
    }
    // The press happens only at the start of a drag; while the finger stays down, later courses
    // just move it.
    if (!finger_.isDown()) finger_.press(screenCentre(host::Screen::of(engine_)));
    // The stick's right is the world's +x and its up the world's +z.
    const float dragRadius = fullDeflection * stick_->movementRange();
    // Measured from the press point, so repeated calls do not add up. With a range of 100, the
    // course (0.6, 0, 0.8) puts the finger 90 right of and 120 above it.
    finger_.moveTo(finger_.pressPosition() + Vec2{course->x, course->z} * dragRadius);
}
