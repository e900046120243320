#include "host/core/Transform.h"

#include "host/core/GameObject.h"

namespace host {
namespace {
Vec3 divideSafely(Vec3 v, Vec3 s) {
    auto part = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {part(v.x, s.x), part(v.y, s.y), part(v.z, s.z)};
}
}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 worldPosition) {
    const Transform* parent = parentTransform();
    localPosition_ = parent ? parent->inverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::rotation() const {
    const Transform* parent = parentTransform();
    return parent ? (parent->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat worldRotation) {
    const Transform* parent = parentTransform();
    localRotation_ = (parent ? parent->rotation().inverse() * worldRotation : worldRotation).normalized();
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    return parent ? scaled(parent->lossyScale(), localScale_) : localScale_;
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 direction = worldTarget - position();
    if (direction.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(direction, worldUp));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat delta = Quat::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * delta).normalized();
    } else {
        setRotation(delta * rotation());
    }
}

void Transform::translate(Vec3 offset, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
    return position() + rotation() * scaled(lossyScale(), localPoint);
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    return divideSafely(rotation().inverse() * (worldPoint - position()), lossyScale());
}

}  // namespace host
