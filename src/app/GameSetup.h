#pragma once
#include <cstdint>

#include "host/replay/ReplayHeader.h"

struct AppOptions;

namespace host {
class Engine;
}

// The one place where the desktop program chooses what it plays: the game's own scenes, or the demo scene on
// request. Registers the scenes with the modules they need; the first scene is loaded once the front end has given
// the logical screen its size.
class GameSetup {
public:
    // Returns the build index of the scene to load first. Throws ContentError when the level data cannot be used.
    static int install(host::Engine& engine, const AppOptions& options);
    // The header of a recording of the game as `options` play it, with the random generator's `seed`.
    static host::ReplayHeader replayHeader(const AppOptions& options, uint32_t seed);

private:
    static int installDemo(host::Engine& engine, int crowds);
};
