/*
 * Polls the navigation agent's speed and the "Weapons" child each frame and passes them to
 * WeaponAnimation, with the two flags carrying the last written state between frames. ShootAnim is
 * driven from outside, by the shot.
 */
#include "arena/EnemyAnimatorController.h"

#include "arena/WeaponAnimation.h"

void EnemyAnimatorController::OnCreated() {
    navMesh = gameObject().getComponent<host::NavAgent>();
    playerAnimator = WeaponAnimation::AnimatorOf(gameObject());
    gunsParent = gameObject().findChild("Weapons");
}

void EnemyAnimatorController::OnFirstFrame() {
    if (Speed() >= WeaponAnimation::runningSpeed) isMoving = true;
}

void EnemyAnimatorController::OnUpdate() {
    WeaponAnimation::UpdateRifle(playerAnimator, gunsParent, currentRifleState);
    WeaponAnimation::UpdateRunning(playerAnimator, Speed(), isMoving);
}

void EnemyAnimatorController::ShootAnim() { WeaponAnimation::Shoot(playerAnimator, gunsParent); }

// Without an agent the speed is 0, so the rival counts as standing.
float EnemyAnimatorController::Speed() const { return navMesh ? navMesh->velocity().length() : 0.0f; }
