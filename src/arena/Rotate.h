#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

// Spins its object about its own axes.
class Rotate : public host::ComponentOf<Rotate> {
public:
    float speed = 0.0f;  // multiplies the rates below
    Vec3 eulerAngles{};  // degrees per second about x, y and z at speed 1

    void OnUpdate() override;
};
