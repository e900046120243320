#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// A rock that a developer breaks with the key C: its broken version takes its place.
class DestructableRock : public host::ComponentOf<DestructableRock> {
public:
    host::Ref<host::GameObject> destroyedRock;  // template of the broken rock

    void OnUpdate() override;
};
