#include "sim/Bot.h"

#include "host/Button.h"
#include "host/Engine.h"
#include "host/InputModule.h"
#include "host/RectTransform.h"
#include "host/Screen.h"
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

Vec2 screenCentre() {
    return {static_cast<float>(host::Screen::width()) * 0.5f, static_cast<float>(host::Screen::height()) * 0.5f};
}

// The end screen that is open, or null.
host::GameObject* openEndScreen(const host::Scene& scene) {
    if (host::GameObject* win = scene.find("Canvas/Win_UI")) return win;
    return scene.find("Canvas/Lose_UI");
}

const host::GameObject* buttonObject(const host::GameObject& screen) {
    const auto* button = screen.getComponentInChildren<host::Button>();
    return button ? &button->gameObject() : nullptr;
}

}  // namespace

Bot::Bot(host::Engine& engine, BotStyle style)
    : engine_(engine), style_(style), finger_(host::InputModule::install(engine)) {}

void Bot::act() {
    const host::Scene& scene = engine_.scene();
    if (host::GameObject* menu = scene.find("Canvas/MainMenu_UI")) {
        tapWhenReady(*menu, menu->findChild("TapToStart"));
    } else if (host::GameObject* endScreen = openEndScreen(scene)) {
        finger_.lift();
        tapWhenReady(*endScreen, buttonObject(*endScreen));
    } else if (style_ == BotStyle::Fighter && GameManager::isGameStarted && !GameManager::isGameFinished) {
        playMatch();
    } else {
        finger_.lift();
    }
}

void Bot::tapWhenReady(host::GameObject& screen, const host::GameObject* control) {
    const double now = engine_.time().time;
    if (screenSeen_.get() != &screen) {
        screenSeen_ = screen;
        screenSeenSince_ = now;
    }
    if (!control || now - screenSeenSince_ + 1e-9 < reactionSeconds) return;
    finger_.tap(centreOf(*control));
    screenSeenSince_ = now;
}

void Bot::playMatch() {
    const double now = engine_.time().time;
    if (!arena_ || arenaLoad_ != engine_.loadsCompleted()) {
        arena_.emplace(engine_.scene());
        arenaLoad_ = engine_.loadsCompleted();
        planner_ = BattlePlanner{};
    }
    if (planner_.isDue(now)) planner_.replan(arena_->look(), now);
    steer(planner_.course());
}

void Bot::steer(std::optional<Vec3> course) {
    if (!stick_) stick_ = engine_.scene().findObjectOfType<CustomStick>();
    if (!course || !stick_) {
        finger_.lift();
        return;
    }
    if (!finger_.isDown()) finger_.press(screenCentre());
    // The stick's right is the world's +x and its up the world's +z.
    const float dragRadius = fullDeflection * stick_->movementRange();
    finger_.moveTo(finger_.pressPosition() + Vec2{course->x, course->z} * dragRadius);
}
