/*
 * Scales the turn by frame time, keeping its rate independent of frame rate.
 */
#include "arena/Rotate.h"

#include "host/core/FrameTime.h"
#include "host/core/Transform.h"

void Rotate::OnUpdate() { transform().rotate(eulerAngles * (speed * time().deltaTime)); }
