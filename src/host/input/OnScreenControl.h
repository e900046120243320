#pragma once
#include <string>

#include "common/Vec2.h"
#include "host/core/Component.h"

namespace host {

// Base of on-screen controls (a floating stick): forwards each value given to it to the virtual control at its
// path, where input actions bound to that path read it. Derive through ComponentOf:
// `class CustomStick : public host::ComponentOf<CustomStick, host::OnScreenControl>, public host::PointerHandler`.
class OnScreenControl : public Component {
public:
    std::string controlPath;  // set by content, e.g. "<Gamepad>/leftStick"

    // Writes to the engine's input module; does nothing when the engine has none. Throws std::invalid_argument
    // when controlPath is empty or names a real device.
    void sendValueToControl(Vec2 value);
};

}  // namespace host
