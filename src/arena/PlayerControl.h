#pragma once
#include "host/core/Component.h"

// A small contact handler of the arena player: removes the objects named "k" and "y" it touches and counts its
// collisions with objects tagged "dusman".
class PlayerControl : public host::ComponentOf<PlayerControl> {
public:
    int playerCanDegeri = 10;  // lowered by one per collision with a "dusman"; nothing reads it

    void OnTriggerEnter(host::Collider& other) override;
    void OnCollisionEnter(host::Collider& other) override;
};
