/*
 * Works as EnemyAnimatorController does for rivals, but takes its speed from the player
 * controller's direction instead of a navigation agent. Each frame updates the rifle pose and the
 * running state, and the flags remember what was written last.
 */
#include "arena/PlayerAnimatorController.h"

#include "arena/WeaponAnimation.h"
#include "movement/PlayerController.h"

void PlayerAnimatorController::OnCreated() {
    playerController = gameObject().getComponent<PlayerController>();
    playerAnimator = WeaponAnimation::AnimatorOf(gameObject());
    gunsParent = gameObject().findChild("Weapons");
}

void PlayerAnimatorController::OnFirstFrame() {
    if (Speed() >= WeaponAnimation::runningSpeed) isMoving = true;
}

void PlayerAnimatorController::OnUpdate() {
    WeaponAnimation::UpdateRifle(playerAnimator, gunsParent, currentRifleState);
    WeaponAnimation::UpdateRunning(playerAnimator, Speed(), isMoving);
}

void PlayerAnimatorController::ShootAnim() { WeaponAnimation::Shoot(playerAnimator, gunsParent); }

// The length of the direction stands in for speed and is compared with
// WeaponAnimation::runningSpeed; without a controller it is 0.
float PlayerAnimatorController::Speed() const { return playerController ? playerController->direction.length() : 0.0f; }
