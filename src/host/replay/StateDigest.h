#pragma once
#include <cstdint>

namespace host {

class Engine;

// A 64-bit digest of where a game stands: every object of the scene in scene order, whether it is active, and the
// exact local pose of every object outside the interface. Two runs that play the same game give the same digest on
// every build; a run that has gone another way, even by the last bit of one position, almost surely does not.
// Interface layout is left out, because it follows the fonts of the machine that draws it.
class StateDigest {
public:
    static uint64_t of(Engine& engine);
};

}  // namespace host
