#pragma once
#include "host/input/Keyboard.h"

namespace host {
class Engine;
}

// Keyboard shortcuts for developers; without an input module (headless runs, tests without input) no key is down.
class DeveloperKeys {
public:
    static bool WentDown(const host::Engine& engine, host::Key key);
    static bool IsHeld(const host::Engine& engine, host::Key key);
};
