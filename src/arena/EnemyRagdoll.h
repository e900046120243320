#pragma once
#include "host/core/Component.h"

// The ragdoll switch of an arena rival: its bodies stay kinematic until RagdollActivate lets it fall.
class EnemyRagdoll : public host::ComponentOf<EnemyRagdoll> {
public:
    void OnFirstFrame() override;

    // Switches the rival's animator off and lets its bodies fall under physics.
    void RagdollActivate();
};
