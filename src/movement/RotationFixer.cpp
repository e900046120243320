#include "movement/RotationFixer.h"

#include "host/core/Transform.h"

void RotationFixer::OnUpdate() { Hold(); }

void RotationFixer::OnLateUpdate() { Hold(); }

void RotationFixer::Hold() { transform().setEulerAngles(desiredRotation); }
