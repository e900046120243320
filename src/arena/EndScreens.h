#pragma once
#include <string_view>

namespace host {
class Scene;
}

// The gun arena's end screens: children of the object tagged "UI".
class EndScreens {
public:
    // Activates the child `screen` ("Win_UI" or "Lose_UI") of the object tagged "UI", with the win or loss sound when
    // it was not showing yet; nothing when either is missing.
    static void Open(const host::Scene& scene, std::string_view screen);
};
