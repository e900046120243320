#pragma once
#include "host/core/Component.h"

// An extra trigger volume of an arena rival's shot, a direct child of the GunShotProjectile object: reports every
// collider tagged "Enemy" or "Player" it touches to that shot.
class CustomColliderEnemy : public host::ComponentOf<CustomColliderEnemy> {
public:
    void OnTriggerEnter(host::Collider& other) override;
};
