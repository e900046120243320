#pragma once
#include "host/core/Component.h"

// A thrown star: flies straight along its own forward axis.
class ShrikenModel : public host::ComponentOf<ShrikenModel> {
public:
    float speedShruiken = 100.0f;  // world units per second

    void OnUpdate() override;
};
