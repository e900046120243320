#pragma once
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Ref.h"

// Keeps its object on the arena player's position (the camera rig).
class PlayerFollow : public host::ComponentOf<PlayerFollow> {
public:
    host::Ref<host::GameObject> player;  // the object tagged "Player"

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};
