#include "arena/CameraShake.h"

#include "host/Engine.h"
#include "host/FrameTime.h"
#include "host/Random.h"
#include "host/Transform.h"
#include "match/GameManager.h"

void CameraShake::OnCreated() { originalPosition = transform().localPosition(); }

void CameraShake::OnUpdate() {
    if (!GameManager::isGameStarted) return;
    if (sallanmaSuresi > 0.0f) {
        transform().setLocalPosition(originalPosition + engine().random().insideUnitSphere() * sallanmaSuresi);
        sallanmaSuresi -= time().deltaTime * azalmaMiktari;
    } else {
        sallanmaSuresi = 0.0f;
        transform().setLocalPosition(originalPosition);
    }
}
