#include "years/MovementRotationProjectile.h"

#include "host/core/FrameTime.h"
#include "host/core/Scene.h"

host::GameObject& MovementRotationProjectile::launch(host::Scene& scene, const host::GameObject& thrown, Vec3 position,
                                                     Quat rotation, host::Ref<host::GameObject> target) {
    auto* kind = thrown.getComponent<MovementRotationProjectile>();
    host::GameObject* copy = kind ? kind->takePutAway(thrown, position, rotation) : nullptr;
    if (!copy) {
        copy = &scene.instantiate(thrown, position, Quat::identity());
        copy->transform().setRotation(rotation);
    }
    if (auto* projectile = copy->getComponent<MovementRotationProjectile>()) projectile->SetTarget(target);
    return *copy;
}

host::GameObject* MovementRotationProjectile::takePutAway(const host::GameObject& thrown, Vec3 position,
                                                          Quat rotation) {
    while (!putAway_->empty()) {
        host::GameObject* copy = putAway_->back().get();
        putAway_->pop_back();
        auto* projectile = copy ? copy->getComponent<MovementRotationProjectile>() : nullptr;
        if (!projectile) continue;  // removed with its scene, or changed since
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
        if (projectile->child && thrown.childCount() > 0) {
            projectile->child->transform().setLocalRotation(thrown.child(0).transform().localRotation());
        }
        projectile->dueTime_.reset();
        projectile->done_ = false;
        copy->setActive(true);
        return copy;
    }
    return nullptr;
}

void MovementRotationProjectile::OnFirstFrame() {
    if (gameObject().childCount() > 0) child = gameObject().child(0);
}

void MovementRotationProjectile::OnUpdate() {
    const host::FrameTime& now = time();
    if (!dueTime_) dueTime_ = now.time + destroyTimer;
    if (now.time + host::FrameTime::dueTolerance >= *dueTime_) done_ = true;
    const float deltaTime = now.deltaTime;
    FollowTarget(Vec3::forward() * (speed * deltaTime));
    if (host::GameObject* model = child.get()) model->transform().rotate(rotationSpeed * deltaTime);
    if (done_) putAway();
}

// Turns toward the target and flies `step` along the new heading. A projectile done this frame still moves in it.
void MovementRotationProjectile::FollowTarget(Vec3 step) {
    host::Transform& flight = transform();
    const host::GameObject* followed = target.get();
    if (!followed) {
        done_ = true;
        flight.translate(step);
        return;
    }
    const Vec3 targetPosition = followed->transform().position();
    if (distance(flight.position(), targetPosition) < arrivalDistance) done_ = true;
    flight.lookAtAndTranslate(targetPosition, step, Vec3::up());
}

void MovementRotationProjectile::putAway() {
    target = {};
    gameObject().setActive(false);
    putAway_->push_back(gameObject());
}
