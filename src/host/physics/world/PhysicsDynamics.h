#pragma once
#include <memory>

#include "common/Vec3.h"

class btBroadphaseInterface;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace host {

class PhysicsNarrowphase;

// Bullet's rigid-body simulation. It holds the rigid bodies and the solid colliders they can bump into; static and
// kinematic objects only pair with dynamic bodies, so the step costs little where nothing is simulated.
class PhysicsDynamics {
public:
    explicit PhysicsDynamics(PhysicsNarrowphase& narrowphase);
    ~PhysicsDynamics();
    PhysicsDynamics(const PhysicsDynamics&) = delete;
    PhysicsDynamics& operator=(const PhysicsDynamics&) = delete;

    void add(btCollisionObject& object);
    void remove(btCollisionObject& object);
    static bool holds(const btCollisionObject& object);
    // Brings the object's broadphase box up to date after it was placed.
    void refreshBounds(btCollisionObject& object);

    // Applies to every body that uses gravity, sleeping ones too.
    void setGravity(Vec3 gravity);
    Vec3 gravity() const;
    void step(float dt);

private:
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace host
