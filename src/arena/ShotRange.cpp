/*
 * Works on a counter and a flag that the calling shooter owns: Enter arms them, Exit refills the
 * counter, CountDown reports when the shot is due and Fire carries it out. CountDown does not look
 * at the flag first, so callers should run it only while a shot is pending.
 */
#include "arena/ShotRange.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider.h"

namespace {

// The ancestor `levels` up from `object`, or null.
host::GameObject* ancestor(const host::GameObject& object, int levels) {
    host::GameObject* at = object.parent();
    // The parent counts as level 1, so 2 gives the grandparent; a chain that ends early gives
    // null, which fireFrom accepts.
    for (int i = 1; i < levels && at; ++i) at = at->parent();
    return at;
}

bool isTarget(const host::Collider& other) {
    return other.gameObject().compareTag("Player") || other.gameObject().compareTag("Enemy");
}

void fireFrom(const host::GameObject* holder) {
    host::GameObject* container = holder ? holder->findChild("Gun Shot Projectile") : nullptr;
    if (container && !container->activeInHierarchy()) container->setActive(true);
}

}  // namespace

void ShotRange::Enter(const host::Collider& other, float& counter, bool& isShooting, float shootDelay) {
    if (!isTarget(other)) return;
    if (!isShooting) counter = shootDelay;
    isShooting = true;
}

void ShotRange::Exit(const host::Collider& other, float& counter, float shootDelay) {
    if (isTarget(other)) counter = shootDelay;
}

bool ShotRange::CountDown(float& counter, bool& isShooting, float shootDelay, float deltaTime) {
    counter -= deltaTime;
    if (counter > 0.0f) return false;
    isShooting = false;
    counter = shootDelay;
    return true;
}

void ShotRange::Fire(const host::GameObject& range) {
    fireFrom(ancestor(range, 2));
    fireFrom(ancestor(range, 3));
}
