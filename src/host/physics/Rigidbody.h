#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

namespace host {

class PhysicsModule;

// A simulated body. Its colliders are those on its object and on descendants without a body of their own.
// Without a physics module it only keeps the values it is given.
//
// The simulation moves the body with the first moving (non-static) collider on its own object; mass and useGravity
// are read when it starts. Its other colliders follow their objects. Without such a collider it only keeps values,
// and it hands them to the simulation when one comes.
class Rigidbody : public ComponentOf<Rigidbody>, public BodyMarker {
public:
    float mass = 1.0f;
    bool useGravity = true;

    bool isKinematic() const;
    // A kinematic body follows its transform and pushes dynamic ones; it is not moved by the simulation.
    void setKinematic(bool kinematic);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);
    // Instantaneous change of velocity; the mass is ignored.
    void addVelocityChange(Vec3 change);
    // Push away from `centre` as an instantaneous change of velocity of force x (1 - distance / radius), nothing
    // beyond the radius; aimed as if from `upwardsModifier` below the centre, so a positive modifier lifts.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // The physics module that simulates this body, or null while it only keeps values.
    PhysicsModule* simulation() const;

    bool kinematic_ = false;
    Vec3 velocity_;         // kept while the body is not simulated
    Vec3 angularVelocity_;  // kept while the body is not simulated
};

}  // namespace host
