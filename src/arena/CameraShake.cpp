/*
 * Moves the camera around its resting local position while shake time remains, then puts it back
 * exactly.
 */
#include "arena/CameraShake.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Transform.h"
#include "match/GameManager.h"

void CameraShake::OnCreated() { originalPosition = transform().localPosition(); }

void CameraShake::OnUpdate() {
    if (!GameManager::isGameStarted) return;
    if (sallanmaSuresi > 0.0f) {
        // The remaining time scales the offset: with 0.5 left it is at most 0.5 units long.
        transform().setLocalPosition(originalPosition + engine().random().insideUnitSphere() * sallanmaSuresi);
        sallanmaSuresi -= time().deltaTime * azalmaMiktari;
    } else {
        sallanmaSuresi = 0.0f;
        transform().setLocalPosition(originalPosition);
    }
}
