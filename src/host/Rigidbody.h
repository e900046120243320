#pragma once
#include "common/Vec3.h"
#include "host/Component.h"

namespace host {

// A simulated body. Its colliders are those on its object and on descendants without a body of their own.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v) { velocity_ = v; }
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w) { angularVelocity_ = w; }
    // Instantaneous change of velocity; the mass is ignored.
    void addVelocityChange(Vec3 change) { velocity_ += change; }

private:
    Vec3 velocity_;
    Vec3 angularVelocity_;
};

}  // namespace host
