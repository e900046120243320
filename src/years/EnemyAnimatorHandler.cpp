/*
 * Gives a rival's member model its link to the crowd: it looks up the controller above it and the
 * animator beside it on the first frame, then answers calls for walking, weapon pose and attack
 * through the shared member animation helpers.
 */
#include "years/EnemyAnimatorHandler.h"

#include "movement/EnemyController.h"
#include "years/MemberAnimation.h"

void EnemyAnimatorHandler::OnFirstFrame() {
    enemyController = gameObject().getComponentInParent<EnemyController>();
    enemyAnimator = gameObject().getComponent<host::Animator>();
    SetIsWalking(false);
    if (enemyController) enemyController->walkFollowers.join(*this);
}

void EnemyAnimatorHandler::ChangeWeapon(int param) {
    currentWeapon = param;
    setEraPose(enemyAnimator, param);
}

void EnemyAnimatorHandler::Fire(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay) {
    // Checked before starting, because throwAtTarget sets the fire trigger before it looks at the
    // object.
    if (thrownObjectOfEra(objectsToThrow, eraCode)) startRoutine(ObjectThrowWithDelay(eraCode, objectToFollow, delay));
}

void EnemyAnimatorHandler::SetIsWalking(bool value) { setWalkingFlag(isWalking, value, enemyAnimator); }

host::Routine EnemyAnimatorHandler::ObjectThrowWithDelay(int eraCode, host::Ref<host::GameObject> objectToFollow,
                                                         float delay) {
    return throwAtTarget(*this, enemyAnimator, thrownObjectOfEra(objectsToThrow, eraCode), objectToFollow, randomizer,
                         delay);
}
