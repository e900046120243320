/*
 * Passes an enemy contact to the PlayerWeapon on the direct parent, at most once until being
 * disabled clears the flag for the next activation.
 */
#include "arena/CustomCollider.h"

#include "arena/PlayerWeapon.h"
#include "host/core/GameObject.h"
#include "host/physics/Collider.h"

void CustomCollider::OnDisabled() { isAttacked = false; }

void CustomCollider::OnTriggerEnter(host::Collider& other) {
    if (isAttacked || !other.gameObject().compareTag("Enemy")) return;
    isAttacked = true;
    host::GameObject* parent = gameObject().parent();
    if (auto* weapon = parent ? parent->getComponent<PlayerWeapon>() : nullptr) weapon->CollideInChildren(other);
}
