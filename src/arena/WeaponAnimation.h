#pragma once
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/view/Animator.h"

// What the arena characters' animation drivers share: the animator of the character's first child, its held weapon
// (the active child of "Weapons": 0 sword, 1 shovel, 2 shuriken, 3 rifle), the rifle pose and the running flag.
class WeaponAnimation {
public:
    static constexpr float runningSpeed = 0.1f;  // speed from which the character counts as running
    static constexpr std::size_t rifleIndex = 3;

    // The animator on the first child of `character`, if any.
    static host::Ref<host::Animator> AnimatorOf(const host::GameObject& character);
    // Sets "IsRifleOn" when the rifle under `gunsParent` has come into or gone out of the hierarchy since
    // `currentRifleState`, which follows.
    static void UpdateRifle(const host::Ref<host::Animator>& animator, const host::Ref<host::GameObject>& gunsParent,
                            bool& currentRifleState);
    // Sets "isRunning" when `speed` crosses runningSpeed since `isMoving`, which follows.
    static void UpdateRunning(const host::Ref<host::Animator>& animator, float speed, bool& isMoving);
    // Fires the attack trigger of the first weapon under `gunsParent` that is active in the hierarchy ("SwordHit"
    // when none is).
    static void Shoot(const host::Ref<host::Animator>& animator, const host::Ref<host::GameObject>& gunsParent);
};
