#pragma once

namespace host {
class Scene;
}

// A scene made in code that shows what the front end draws: a floor, the player's crowd steered by a floating
// stick, rival crowds walking in circles and throwing, a year text and a health bar over every crowd, and a
// screen overlay with a title, a health bar and a button that bursts particles, pops and makes the crowd cheer.
class DemoScene {
public:
    static constexpr int membersPerCrowd = 37;

    // Builds the scene with `crowds` crowds (the first is the player's).
    static void build(host::Scene& scene, int crowds);
};
