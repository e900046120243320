#pragma once
#include "common/Vec2.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/input/InputAction.h"
#include "host/ui/RectTransform.h"

class CustomStick;

// Places the floating stick: its centre jumps to where a touch begins and goes home (bottom centre of the
// screen) when the touch ends. Each release also re-arms the arena gun.
class JoystickPositioner : public host::ComponentOf<JoystickPositioner> {
public:
    host::InputAction firstTouch;            // starts when a touch begins; bound by the content
    host::InputAction endTouch;              // performed when the touch is released; bound by the content
    host::InputAction touchScreenPos;        // the touch position in screen pixels; bound by the content
    host::Ref<CustomStick> stick;            // the scene's stick, found when created
    host::Ref<host::RectTransform> stickRT;  // the stick's rectangle

    // (screen width × 0.5, screen height / 6), from the current screen size.
    Vec2 HomePosition() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void StartTouch();
    void EndTouch();
    host::Routine WaitAndReadValue();
    void RearmPlayerGun();
};
