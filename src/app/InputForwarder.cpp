/*
 * Turns one platform event into one call on the input module and reports whether it did so.
 */
#include "app/InputForwarder.h"

#include "app/PlatformEvent.h"
#include "app/ScreenMapping.h"
#include "host/input/InputModule.h"

bool InputForwarder::forward(const PlatformEvent& event, const ScreenMapping& mapping, host::InputModule& input) {
    using Type = PlatformEvent::Type;
    switch (event.type) {
        // Down, move and up all go through the same mapping, so a drag is measured in one set of
        // coordinates.
        case Type::PointerDown: input.pointerDown(mapping.toLogical(event.position)); return true;
        case Type::PointerMove: input.pointerMove(mapping.toLogical(event.position)); return true;
        case Type::PointerUp: input.pointerUp(mapping.toLogical(event.position)); return true;
        case Type::KeyDown: input.keyDown(event.key); return true;
        case Type::KeyUp: input.keyUp(event.key); return true;
        default: return false;
    }
}
