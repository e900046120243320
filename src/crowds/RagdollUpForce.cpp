#include "crowds/RagdollUpForce.h"

#include "common/Vec3.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"

// Draws the spin x, then y, then z, so that a seeded run spins the same way.
void RagdollUpForce::OnEnabled() {
    rb = gameObject().getComponent<host::Rigidbody>();
    if (!rb) return;
    host::Random& random = engine().random();
    const float x = random.range(-angularVel, angularVel);
    const float y = random.range(-angularVel, angularVel);
    const float z = random.range(-angularVel, angularVel);
    rb->setAngularVelocity({x, y, z});
    rb->addVelocityChange(Vec3::up() * force);
}
