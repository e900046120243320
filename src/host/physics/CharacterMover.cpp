/*
 * Moves a character by passing the wanted displacement to the physics module and copying the
 * resulting position and ground state back to the object. The capsule sizes reach the module
 * through describeShape() whenever the collider is described.
 */
#include "host/physics/CharacterMover.h"

#include "host/core/Transform.h"
#include "host/physics/PhysicsModule.h"

namespace host {

float CharacterMover::radius() const { return radius_; }

void CharacterMover::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

float CharacterMover::height() const { return height_; }

void CharacterMover::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

void CharacterMover::move(Vec3 displacement) {
    PhysicsModule* module = PhysicsModule::of(*this);
    // Empty without a module or while this mover is not registered, as when disabled; the
    // displacement then applies in full, unblocked.
    const std::optional<CharacterMove> moved = module ? module->moveCharacter(*this, displacement) : std::nullopt;
    if (!moved) {
        transform().translate(displacement, Space::World);
        return;
    }
    // The module has already recorded this position as the collider's placement.
    transform().setPosition(moved->position);
    grounded_ = moved->grounded;
}

void CharacterMover::describeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Capsule;
    desc.radius = radius_;
    desc.height = height_;
}

// As a body, the mover changes which body the colliders below it belong to.
void CharacterMover::OnEnabled() {
    Collider::OnEnabled();
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->bodiesChanged();
}

void CharacterMover::OnDestroyed() {
    Collider::OnDestroyed();
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->bodiesChanged();
}

}  // namespace host
