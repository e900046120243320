#pragma once
#include "host/core/Component.h"

class EnemyControl;

// The hit volume of an arena rival's shot, inside its container "Gun Shot Projectile": each activation lasts 0.3
// seconds, hits the player at most once and knocks out at most one rival; the shooter grows for its hits.
class GunShotProjectile : public host::ComponentOf<GunShotProjectile> {
public:
    static constexpr float shotSeconds = 0.3f;   // the container is switched off this long after activation
    static constexpr float growthPerHit = 0.6f;  // added to each axis of the shooter's scale per hit

    bool isPlayerShot = false;  // this shot has hit the player
    bool isEnemyShot = false;   // this shot has knocked out a rival

    // The shot starts.
    void OnEnabled() override;
    void OnTriggerEnter(host::Collider& other) override;

    // A child volume reports a collider tagged "Enemy" or "Player".
    void CustomColliderHit(host::Collider& other);

    // Adds growthPerHit to each axis of the shooter's scale; nothing without a shooter.
    static void GrowShooter(EnemyControl* shooter);

private:
    void Disable();
    // The shooter: the EnemyControl on this object or its nearest ancestor.
    EnemyControl* Shooter() const;
    // Hits the player once per shot; the shooter grows for it when `growsShooter`.
    void HitPlayer(bool growsShooter);
    // Knocks out one rival per shot; `untag` first takes the rival's "Enemy" tag away.
    void HitRival(host::Collider& other, bool untag);
};
