/*
 * Turns a character's held weapon and speed into animator parameters. The class keeps no state of
 * its own: callers pass their flags by reference, and the two update functions write to the
 * animator only when a flag changes. Without an animator the flags still follow.
 */
#include "arena/WeaponAnimation.h"

#include <array>

namespace {

// The attack trigger of each weapon, in the order of the weapons under "Weapons".
constexpr std::array<const char*, 4> weaponTriggers{"SwordHit", "ShovelHit", "ShurikenHit", "GunHit"};

bool isRifleHeld(const host::Ref<host::GameObject>& gunsParent) {
    // The count is tested first, so child 3 is asked for only when at least four weapons exist.
    return gunsParent && gunsParent->childCount() > WeaponAnimation::rifleIndex &&
           gunsParent->child(WeaponAnimation::rifleIndex).activeInHierarchy();
}

}  // namespace

host::Ref<host::Animator> WeaponAnimation::AnimatorOf(const host::GameObject& character) {
    return character.childCount() > 0 ? character.child(0).getComponent<host::Animator>() : nullptr;
}

void WeaponAnimation::UpdateRifle(const host::Ref<host::Animator>& animator,
                                  const host::Ref<host::GameObject>& gunsParent, bool& currentRifleState) {
    const bool held = isRifleHeld(gunsParent);
    if (held == currentRifleState) return;
    if (animator) animator->setBool("IsRifleOn", held);
    currentRifleState = held;
}

void WeaponAnimation::UpdateRunning(const host::Ref<host::Animator>& animator, float speed, bool& isMoving) {
    if (isMoving && speed < runningSpeed) {
        isMoving = false;
        if (animator) animator->setBool("isRunning", false);
    }
    // The branch above may just have cleared isMoving, but it needs a speed below the threshold
    // and this one a speed at or above it, so at most one acts per call.
    if (!isMoving && speed >= runningSpeed) {
        isMoving = true;
        if (animator) animator->setBool("isRunning", true);
    }
}

void WeaponAnimation::Shoot(const host::Ref<host::Animator>& animator, const host::Ref<host::GameObject>& gunsParent) {
    std::size_t held = 0;  // with no weapon active, the sword's attack
    for (std::size_t i = 0; gunsParent && i < gunsParent->childCount(); ++i) {
        if (gunsParent->child(i).activeInHierarchy()) {
            held = i;
            break;
        }
    }
    // A weapon at index 4 or later has no entry in the table, so no trigger is fired for it.
    if (held < weaponTriggers.size() && animator) animator->setTrigger(weaponTriggers[held]);
}
