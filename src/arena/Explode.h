#pragma once
#include "host/core/Component.h"

// Throws its object's rigid body into the air at its first frame: sideways up to 10, upward 20 to 60.
class Explode : public host::ComponentOf<Explode> {
public:
    void OnFirstFrame() override;
};
