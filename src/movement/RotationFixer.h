#pragma once
#include <optional>

#include "common/Quat.h"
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
    // The rotation of desiredRotation, worked out again only when its bits change.
    Quat HeldRotation();

    std::optional<Vec3> heldFor_;  // the desiredRotation that heldRotation_ was worked out for
    Quat heldRotation_;
};
