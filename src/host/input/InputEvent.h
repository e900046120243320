#pragma once
#include "common/Vec2.h"
#include "host/input/Keyboard.h"

namespace host {

// One pointer or key event as a front end (or the bot's finger) gives it to the input module.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

    Type type = Type::PointerDown;
    Vec2 position;     // pointer events: logical screen pixels, origin bottom-left
    Key key = Key::A;  // key events

    bool operator==(const InputEvent&) const = default;
};

}  // namespace host
