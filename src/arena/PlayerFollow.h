#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Keeps its object on the arena player's position (the camera rig).
class PlayerFollow : public host::ComponentOf<PlayerFollow> {
public:
    host::Ref<host::GameObject> player;  // the object tagged "Player"

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};
