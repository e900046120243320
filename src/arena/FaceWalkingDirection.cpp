#include "arena/FaceWalkingDirection.h"

#include "host/GameObject.h"
#include "movement/PlayerController.h"

void FaceWalkingDirection::OnCreated() { playerController = gameObject().getComponent<PlayerController>(); }

void FaceWalkingDirection::OnUpdate() {
    if (playerController) playerController->LookAt(nullptr);
}
