#pragma once
#include "host/core/Component.h"

// Switches its object off two seconds after each time it is switched on.
class KillDisable : public host::ComponentOf<KillDisable> {
public:
    void OnEnabled() override;

    void Disable();
};
