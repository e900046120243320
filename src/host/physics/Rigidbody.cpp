/*
 * Keeps a rigid body's motion in one of two places: the physics world while the module simulates
 * it, the component's own fields otherwise. simulation() picks the place on each access. When
 * simulation starts the module reads the kept velocities through the getters, and when it stops it
 * returns the last ones through the setters.
 */
#include "host/physics/Rigidbody.h"

#include "host/core/Transform.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/world/ExplosionPush.h"
#include "host/physics/world/PhysicsWorld.h"

namespace host {

// Also null for a registered body that has no moving collider on its object to simulate.
PhysicsModule* Rigidbody::simulation() const {
    PhysicsModule* module = PhysicsModule::of(*this);
    return module && module->simulatedBody(*this) ? module : nullptr;
}

bool Rigidbody::isKinematic() const { return kinematic_; }

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    // Stored even while simulated, unlike the velocities, because isKinematic() reads only this
    // field.
    kinematic_ = kinematic;
    if (PhysicsModule* module = simulation()) module->world().setKinematic(module->simulatedBody(*this), kinematic);
}

Vec3 Rigidbody::velocity() const {
    const PhysicsModule* module = simulation();
    return module ? module->world().velocity(module->simulatedBody(*this)) : velocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (PhysicsModule* module = simulation()) {
        module->world().setVelocity(module->simulatedBody(*this), velocity);
    } else {
        // Velocities handed back by the module land here, as it clears the body's id before
        // calling the setter.
        velocity_ = velocity;
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const PhysicsModule* module = simulation();
    return module ? module->world().angularVelocity(module->simulatedBody(*this)) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
    if (PhysicsModule* module = simulation()) {
        module->world().setAngularVelocity(module->simulatedBody(*this), radiansPerSecond);
    } else {
        angularVelocity_ = radiansPerSecond;
    }
}

// Mass plays no part: (1, 0, 0) changed by (0, 2, 0) gives (1, 2, 0).
void Rigidbody::addVelocityChange(Vec3 change) { setVelocity(velocity() + change); }

// Measured from the object's position, where the transform puts the body.
void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier) {
    addVelocityChange(explosionPush(transform().position(), force, centre, radius, upwardsModifier));
}

void Rigidbody::OnEnabled() {
    if (PhysicsModule* module = PhysicsModule::of(*this)) {
        module->bodiesChanged();
        module->addRigidbody(*this);
    }
}

void Rigidbody::OnDisabled() {
    // No bodiesChanged() here: a disabled body still owns its colliders.
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->removeRigidbody(*this);
}

void Rigidbody::OnDestroyed() {
    if (PhysicsModule* module = PhysicsModule::of(*this)) {
        module->removeRigidbody(*this);
        module->bodiesChanged();
    }
}

}  // namespace host
