/*
 * Overwrites the object's world rotation twice a frame, converting the Euler angles only when
 * needed.
 */
#include "movement/RotationFixer.h"

#include <cstring>

#include "host/core/Transform.h"

void RotationFixer::OnUpdate() { Hold(); }

void RotationFixer::OnLateUpdate() { Hold(); }

void RotationFixer::Hold() { transform().setRotation(HeldRotation()); }

Quat RotationFixer::HeldRotation() {
    // An empty heldFor_ forces the first conversion; afterwards a bytewise comparison detects an
    // edited desiredRotation.
    if (!heldFor_ || std::memcmp(&*heldFor_, &desiredRotation, sizeof(Vec3)) != 0) {
        heldFor_ = desiredRotation;
        heldRotation_ = Quat::fromEuler(desiredRotation);
    }
    return heldRotation_;
}
