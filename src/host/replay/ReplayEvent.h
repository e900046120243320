#pragma once
#include <variant>

#include "host/input/InputEvent.h"

namespace host {

// The window was hidden or minimised (false) or shown again (true); reported to the social client.
struct VisibilityChange {
    bool shown = true;
    bool operator==(const VisibilityChange&) const = default;
};

// The logical screen took a new size in pixels.
struct ScreenResize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenResize&) const = default;
};

// What a recording keeps of one frame's outside world, besides its time: the input its input stage applied and
// what the front end changed before it.
using ReplayEvent = std::variant<InputEvent, VisibilityChange, ScreenResize>;

}  // namespace host
