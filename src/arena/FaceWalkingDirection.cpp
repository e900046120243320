/*
 * Asks the controller every frame to look at no target, which leaves the walking direction to
 * face.
 */
#include "arena/FaceWalkingDirection.h"

#include "host/core/GameObject.h"
#include "movement/PlayerController.h"

void FaceWalkingDirection::OnCreated() { playerController = gameObject().getComponent<PlayerController>(); }

void FaceWalkingDirection::OnUpdate() {
    if (playerController) playerController->LookAt(nullptr);
}
