/*
 * Ties one member model to its crowd: the first frame finds the controller above it and joins that
 * controller's walk followers, and later era changes, attacks and walking changes arrive as calls
 * that work on the model's own animator.
 */
#include "years/AnimatorHandler.h"

#include "movement/PlayerController.h"
#include "years/MemberAnimation.h"

void AnimatorHandler::OnFirstFrame() {
    playerController = gameObject().getComponentInParent<PlayerController>();
    playerAnimator = gameObject().getComponent<host::Animator>();
    SetIsWalking(false);
    if (playerController) playerController->walkFollowers.join(*this);
}

void AnimatorHandler::ChangeWeapon(int param) {
    currentWeapon = param;
    setEraPose(playerAnimator, param);
}

void AnimatorHandler::Fire(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay) {
    // Without a thrown object for the era no routine starts, so the member plays no attack
    // animation either.
    if (thrownObjectOfEra(objectsToThrow, eraCode)) startRoutine(ObjectThrowWithDelay(eraCode, objectToFollow, delay));
}

void AnimatorHandler::SetIsWalking(bool value) { setWalkingFlag(isWalking, value, playerAnimator); }

host::Routine AnimatorHandler::ObjectThrowWithDelay(int eraCode, host::Ref<host::GameObject> objectToFollow,
                                                    float delay) {
    return throwAtTarget(*this, playerAnimator, thrownObjectOfEra(objectsToThrow, eraCode), objectToFollow, randomizer,
                         delay);
}
