#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Demo scene: what the button does: a particle burst and a pop over the crowd, whose members cheer.
class DemoBurst : public host::ComponentOf<DemoBurst> {
public:
    host::Ref<host::GameObject> crowd;  // carries the particle effect and the audio source

    void Burst();
};
