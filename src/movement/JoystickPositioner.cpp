/*
 * Moves the stick's centre between a home position and the place of the current touch. The start
 * action launches a routine that stores the touch position as the stick's m_StartPos at the end of
 * the frame; the end action restores home. The actions are enabled and disabled with the
 * component, while their callbacks are attached at the first frame.
 */
#include "movement/JoystickPositioner.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/ui/Image.h"
#include "host/view/Screen.h"
#include "movement/CustomStick.h"

Vec2 JoystickPositioner::HomePosition() const {
    const host::Screen& screen = host::Screen::of(engine());
    // A screen of 1080 by 1920 gives (540, 320).
    return {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) / 6.0f};
}

void JoystickPositioner::OnCreated() {
    stick = scene().findObjectOfType<CustomStick>();
    if (!stick) {
        // Without a stick, touches still run the callbacks, which is why those test `stick` and
        // `stickRT` again.
        engine().devLog().write("JoystickPositioner: no CustomStick in the scene");
        return;
    }
    stickRT = stick->gameObject().getComponent<host::RectTransform>();
    if (stickRT) stickRT->anchoredPosition = HomePosition();
    // Margins of a whole screen on every side: every touch that begins anywhere lands on the stick.
    if (auto* knob = stick->gameObject().getComponent<host::Image>()) {
        const host::Screen& screen = host::Screen::of(engine());
        const auto width = static_cast<float>(screen.width());
        const auto height = static_cast<float>(screen.height());
        knob->touchMargins = {width, height, width, height};
    }
}

void JoystickPositioner::OnEnabled() {
    firstTouch.enable(engine());
    endTouch.enable(engine());
    touchScreenPos.enable(engine());
}

void JoystickPositioner::OnDisabled() {
    firstTouch.disable();
    endTouch.disable();
    touchScreenPos.disable();
}

void JoystickPositioner::OnFirstFrame() {
    firstTouch.onStarted([this] { StartTouch(); });
    endTouch.onPerformed([this] { EndTouch(); });
}

void JoystickPositioner::StartTouch() { startRoutine(WaitAndReadValue()); }

host::Routine JoystickPositioner::WaitAndReadValue() {
    // The position is read at the end of the frame, not inside the start callback, so until then
    // the stick keeps its previous centre.
    co_await host::WaitEndOfFrame{};
    const Vec2 touch = touchScreenPos.readValue2D();
    // Screen pixels serve directly as an anchored position, as they do for the home position.
    if (stick) stick->m_StartPos = {touch.x, touch.y, 0.0f};
}

void JoystickPositioner::EndTouch() {
    RearmPlayerGun();
    const Vec2 home = HomePosition();
    if (stick) stick->m_StartPos = {home.x, home.y, 0.0f};
    // The stick's release handler does not move its knob, so the rectangle is sent home here along
    // with the centre.
    if (stickRT) stickRT->anchoredPosition = home;
}

void JoystickPositioner::RearmPlayerGun() {
    host::GameObject* gun = scene().findWithTag("PlayerGun");
    host::GameObject* projectile = gun ? gun->findChild("Gun Shot Projectile") : nullptr;
    // A projectile that is already active is left alone.
    if (projectile && !projectile->activeSelf()) projectile->setActive(true);
}
