#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

// Throws its object's rigid body at its first frame, each axis drawn between its own bounds.
class ExplodeEvolution : public host::ComponentOf<ExplodeEvolution> {
public:
    Vec3 minExpForce{-5.0f, 0.0f, -5.0f};  // lower bound of the velocity change per axis
    Vec3 maxExpForce{5.0f, 5.0f, 5.0f};    // upper bound of the velocity change per axis

    void OnFirstFrame() override;
};
