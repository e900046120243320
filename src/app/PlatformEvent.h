#pragma once
#include "common/Vec2.h"
#include "host/input/Keyboard.h"

// One thing the platform reports: a pointer (the mouse's left button, or the first finger on a touch screen), a key,
// the window being hidden, shown or resized, or the user asking to quit.
struct PlatformEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Hidden, Shown, Resized, Quit };

    Type type = Type::Quit;
    Vec2 position;                     // pointer events: window points, origin at the top-left, y down
    host::Key key = host::Key::Space;  // key events
};
