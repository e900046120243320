#pragma once
#include "host/core/Component.h"

// Removes its object two seconds after its first frame.
class DestroyObject : public host::ComponentOf<DestroyObject> {
public:
    void OnFirstFrame() override;
};
