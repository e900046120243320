#include "arena/ShrikenModel.h"

#include "host/FrameTime.h"
#include "host/Transform.h"

void ShrikenModel::OnUpdate() { transform().translate(Vec3::forward() * (speedShruiken * time().deltaTime)); }
