#pragma once
#include "host/core/Component.h"

// Turns its object about the world's vertical axis, with fixed tilts about x and z.
class Rotate_self : public host::ComponentOf<Rotate_self> {
public:
    static constexpr float fullTurn = 360.0f;

    float speed = 0.0f;  // degrees per second
    float x = 0.0f;      // fixed Euler angle about x, degrees
    float z = 0.0f;      // fixed Euler angle about z, degrees
    float num = 0.0f;    // current yaw, degrees; back to 0 once it passes a full turn

    void OnUpdate() override;
};
