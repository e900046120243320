#pragma once

namespace host {
class Collider;
class GameObject;
}  // namespace host

// What the arena shooters' range triggers share: which contacts are targets, the count-down of a pending shot and
// the shot itself, which switches on the shooter's "Gun Shot Projectile" container.
class ShotRange {
public:
    // A target entering: a shot becomes pending; the count-down starts unless one is pending already.
    static void Enter(const host::Collider& other, float& counter, bool& isShooting, float shootDelay);
    // A target leaving: the count-down of a pending shot starts again.
    static void Exit(const host::Collider& other, float& counter, float shootDelay);
    // Lowers a pending shot's counter by `deltaTime`. Once it reaches 0 the shot is no longer pending and the counter
    // starts again at `shootDelay`; true then, when the shot is due.
    static bool CountDown(float& counter, bool& isShooting, float shootDelay, float deltaTime);
    // Switches on each direct child "Gun Shot Projectile" of the range's grandparent and great-grandparent that is
    // not already active in the hierarchy.
    static void Fire(const host::GameObject& range);
};
