#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Launches a set of world gems each time it is enabled: one copy of `gem` per landing point, all hopping at once
// from `coinInitialPos`.
class InstantiateGem : public host::ComponentOf<InstantiateGem> {
public:
    host::Ref<host::GameObject> gem;                       // template of a world gem (with GemMovement); content
    host::Ref<host::GameObject> coinInitialPos;            // where the gems are created; content
    std::vector<host::Ref<host::GameObject>> coinTargets;  // one landing point per gem, in launch order; content

    void OnEnabled() override;
    // Creates one gem per landing point, with no rotation and no parent, and sends each on its hop.
    void Success();
};
