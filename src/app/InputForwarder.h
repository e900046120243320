#pragma once

class ScreenMapping;
struct PlatformEvent;

namespace host {
class InputModule;
}

// Hands the platform's pointer and key events to the input module, pointer positions moved from window points to
// logical screen pixels. Other events are left to the caller.
class InputForwarder {
public:
    // True when the event was a pointer or key event.
    static bool forward(const PlatformEvent& event, const ScreenMapping& mapping, host::InputModule& input);
};
