#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

// Shakes the arena camera after each of the player's attacks, strongest at once and fading out.
class CameraShake : public host::ComponentOf<CameraShake> {
public:
    Vec3 originalPosition{};      // the local position at creation: where the camera rests
    float sallanmaSuresi = 0.0f;  // remaining shake time; each attack sets it to 1
    float azalmaMiktari = 1.0f;   // how fast the remaining shake time runs down, per second

    void OnCreated() override;
    // While the match has started.
    void OnUpdate() override;
};
