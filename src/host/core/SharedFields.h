#pragma once
#include <functional>

namespace host {

// Resets every shared game field to its initial value (for tests; the game itself never calls it).
class SharedFields {
public:
    static void resetAll();
    static void registerReset(std::function<void()> reset);
};

}  // namespace host
