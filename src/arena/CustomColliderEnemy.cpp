/*
 * Forwards contacts with enemies or the player to the GunShotProjectile on the direct parent;
 * without one, the contact is ignored.
 */
#include "arena/CustomColliderEnemy.h"

#include "arena/GunShotProjectile.h"
#include "host/core/GameObject.h"
#include "host/physics/Collider.h"

void CustomColliderEnemy::OnTriggerEnter(host::Collider& other) {
    if (!other.gameObject().compareTag("Enemy") && !other.gameObject().compareTag("Player")) return;
    host::GameObject* parent = gameObject().parent();
    if (auto* shot = parent ? parent->getComponent<GunShotProjectile>() : nullptr) shot->CustomColliderHit(other);
}
