#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"

class PlayerController;

// On the arena player: turns it toward where it walks every frame, as the crowd game's attack detector has the
// crowd do while it has no target. The arena has no such detector, so without this the player never turns.
class FaceWalkingDirection : public host::ComponentOf<FaceWalkingDirection> {
public:
    host::Ref<PlayerController> playerController;  // on the same object, found when created

    void OnCreated() override;
    void OnUpdate() override;
};
