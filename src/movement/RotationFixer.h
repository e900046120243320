#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

// Holds its object at a fixed world orientation, whatever its parent does.
class RotationFixer : public host::ComponentOf<RotationFixer> {
public:
    Vec3 desiredRotation;  // world Euler angles in degrees. Level content

    void OnUpdate() override;
    // Again after all frame updates, once the parent has turned.
    void OnLateUpdate() override;

private:
    void Hold();
};
