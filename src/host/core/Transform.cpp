/*
 * Derives world values from local ones on demand and turns world-space requests back into local
 * values. The local values are the source; the world values are a cache, refreshed through the
 * parent chain on a read and marked stale down the child tree on a write. The setters for world
 * position and rotation therefore read the parent first, then store through assign, which starts
 * the marking.
 */
#include "host/core/Transform.h"

#include "host/core/GameObject.h"

namespace host {
namespace {
Vec3 divideSafely(Vec3 v, Vec3 s) {
    // An axis scaled to zero has lost its coordinate, so it yields 0 rather than an infinity: 6 at
    // scale 2 gives 3, at scale 0 gives 0.
    auto part = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {part(v.x, s.x), part(v.y, s.y), part(v.z, s.z)};
}
}  // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

const Transform::World& Transform::refreshWorld() const {
    if (const Transform* parent = parentTransform()) {
        // Reading the parent through world() refreshes it first if stale, up to the root, so
        // clearing the flag below never leaves a fresh object under a stale one.
        const World& above = parent->world();
        world_.position = above.position + above.rotation * scaled(above.scale, localPosition_);
        world_.rotation = (above.rotation * localRotation_).normalized();
        world_.scale = scaled(above.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
    return world_;
}

void Transform::moved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (std::size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i).transform().moved();
}

Vec3 Transform::localPositionFor(Vec3 worldPosition) const {
    const Transform* parent = parentTransform();
    return parent ? parent->inverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::localRotationFor(Quat worldRotation) const {
    const Transform* parent = parentTransform();
    return (parent ? parent->rotation().inverse() * worldRotation : worldRotation).normalized();
}

void Transform::setPosition(Vec3 worldPosition) { assign(localPosition_, localPositionFor(worldPosition)); }

void Transform::setRotation(Quat worldRotation) { assign(localRotation_, localRotationFor(worldRotation)); }

std::optional<Quat> Transform::lookRotationToward(Vec3 from, Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 direction = worldTarget - from;
    if (tooCloseToTurn(direction)) return std::nullopt;
    return Quat::lookRotation(direction, worldUp);
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    if (const auto heading = lookRotationToward(position(), worldTarget, worldUp)) setRotation(*heading);
}

void Transform::turnAndTranslate(const std::optional<Quat>& worldHeading, Vec3 offset) {
    const Vec3 start = position();
    const Quat local = worldHeading ? localRotationFor(*worldHeading) : localRotation_;
    const Transform* parent = parentTransform();
    // Composed and normalised as in refreshWorld, so the offset follows the axes that rotation()
    // reports afterwards.
    const Quat turned = parent ? (parent->rotation() * local).normalized() : local;
    const Vec3 end = localPositionFor(start + turned * offset);
    const bool samePosition = std::memcmp(&localPosition_, &end, sizeof(Vec3)) == 0;
    if (samePosition && std::memcmp(&localRotation_, &local, sizeof(Quat)) == 0) return;
    localPosition_ = end;
    localRotation_ = local;
    moved();
}

void Transform::rotate(Quat delta, Space space) {
    if (space == Space::Self) {
        assign(localRotation_, (localRotation_ * delta).normalized());
    } else {
        // Multiplying on the left turns about the world axes; the right-hand product above turns
        // about the object's own.
        setRotation(delta * rotation());
    }
}

void Transform::translate(Vec3 offset, Space space) {
    const World& here = world();
    setPosition(here.position + (space == Space::Self ? here.rotation * offset : offset));
}

Vec3 Transform::transformPoint(Vec3 localPoint) const {
    const World& here = world();
    return here.position + here.rotation * scaled(here.scale, localPoint);
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    // Undoes transformPoint in reverse order: unrotated at position 10 with scale 2, world 16
    // becomes (16 - 10) / 2 = 3.
    return divideSafely(rotation().inverse() * (worldPoint - position()), lossyScale());
}

}  // namespace host
