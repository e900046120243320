/*
 * Advances by speed times frame time: at 100, a 0.02-second frame moves it 2 units.
 */
#include "arena/ShrikenModel.h"

#include "host/core/FrameTime.h"
#include "host/core/Transform.h"

void ShrikenModel::OnUpdate() { transform().translate(Vec3::forward() * (speedShruiken * time().deltaTime)); }
