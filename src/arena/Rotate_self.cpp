/*
 * Writes absolute angles each frame, so a rotation set elsewhere is overwritten.
 */
#include "arena/Rotate_self.h"

#include "host/core/FrameTime.h"
#include "host/core/Transform.h"

void Rotate_self::OnUpdate() {
    num += time().deltaTime * speed;
    if (num > fullTurn) num = 0.0f;
    transform().setEulerAngles({x, num, z});
}
