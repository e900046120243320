#include "years/MovementRotationProjectile.h"

#include "host/core/FrameTime.h"
#include "host/core/Scene.h"

void MovementRotationProjectile::OnFirstFrame() {
    scene().destroy(gameObject(), destroyTimer);
    if (gameObject().childCount() > 0) child = gameObject().child(0);
}

void MovementRotationProjectile::OnUpdate() {
    FollowTarget();
    const float deltaTime = time().deltaTime;
    transform().translate(Vec3::forward() * (speed * deltaTime));
    if (child) child->transform().rotate(rotationSpeed * deltaTime);
}

// Removal takes effect at the end of the frame, so the projectile still moves this frame.
void MovementRotationProjectile::FollowTarget() {
    if (!target) {
        scene().destroy(gameObject());
        return;
    }
    const Vec3 targetPosition = target->transform().position();
    if (distance(transform().position(), targetPosition) < arrivalDistance) scene().destroy(gameObject());
    transform().lookAt(targetPosition, Vec3::up());
}
