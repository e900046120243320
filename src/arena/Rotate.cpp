#include "arena/Rotate.h"

#include "host/FrameTime.h"
#include "host/Transform.h"

void Rotate::OnUpdate() { transform().rotate(eulerAngles * (speed * time().deltaTime)); }
