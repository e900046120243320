#pragma once
#include <string>

#include "host/core/Component.h"

// On-screen diagnostic: the smoothed real frame time and the frame rate, drawn as a label each frame.
class FPSDisplayer : public host::ComponentOf<FPSDisplayer> {
public:
    float deltaTime = 0.0f;  // smoothed real frame time in seconds
    std::string text;        // the last text shown

    // Averages the real frame time exponentially.
    void OnUpdate() override;
    // Draws "<ms> ms (<fps> fps)" in black in a strip along the bottom of the screen.
    void OnDrawUI() override;
};
