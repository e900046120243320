#pragma once
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Ref.h"

// A rock that a developer breaks with the key C: its broken version takes its place.
class DestructableRock : public host::ComponentOf<DestructableRock> {
public:
    host::Ref<host::GameObject> destroyedRock;  // template of the broken rock

    void OnUpdate() override;
};
