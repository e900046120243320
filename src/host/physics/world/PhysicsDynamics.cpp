/*
 * Runs a Bullet discrete world whose broadphase and solver are owned here, while the dispatcher
 * and collision configuration are borrowed from the narrowphase, which must outlive this object.
 * Objects are held by reference and stay in the world until removed. Each step works on the
 * objects added so far, under the gravity last set.
 */
#include "host/physics/world/PhysicsDynamics.h"

#include <btBulletDynamicsCommon.h>

#include "host/physics/world/PhysicsConversions.h"
#include "host/physics/world/PhysicsNarrowphase.h"

namespace host {

namespace {

constexpr Vec3 defaultGravity{0.0f, -9.81f, 0.0f};

}  // namespace

PhysicsDynamics::PhysicsDynamics(PhysicsNarrowphase& narrowphase)
    : broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(&narrowphase.dynamicsDispatcher(), broadphase_.get(),
                                                       solver_.get(), &narrowphase.configuration())) {
    // Sleeping static objects keep their boxes; the world refreshes them itself when they are placed.
    world_->setForceUpdateAllAabbs(false);
    setGravity(defaultGravity);
}

PhysicsDynamics::~PhysicsDynamics() {
    // The objects belong to the colliders; they only leave the world here.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        // Removing an object moves the last one into its place, so walking down from the end skips
        // none.
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    }
}

void PhysicsDynamics::add(btCollisionObject& object) {
    // Bullet picks a rigid body's collision filter itself and hands it the world's gravity.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world_->addRigidBody(body);
        return;
    }
    // Plain static and kinematic objects only meet dynamic bodies.
    world_->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void PhysicsDynamics::remove(btCollisionObject& object) { world_->removeCollisionObject(&object); }

// Bullet sets the broadphase handle on adding an object and clears it on removal.
bool PhysicsDynamics::holds(const btCollisionObject& object) { return object.getBroadphaseHandle() != nullptr; }

void PhysicsDynamics::refreshBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }

void PhysicsDynamics::setGravity(Vec3 gravity) {
    world_->setGravity(toBullet(gravity));
    for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
        btRigidBody* body = btRigidBody::upcast(world_->getCollisionObjectArray()[i]);
        const bool usesGravity = body && !(body->getFlags() & BT_DISABLE_WORLD_GRAVITY);
        // Bullet's own call passes new gravity only to active bodies, so sleeping ones are reached
        // here.
        if (usesGravity && !body->isStaticOrKinematicObject()) body->setGravity(toBullet(gravity));
    }
}

Vec3 PhysicsDynamics::gravity() const { return fromBullet(world_->getGravity()); }

// With zero substeps Bullet advances once by exactly dt, carrying no remainder over: 0.02 gives
// one step of 0.02.
void PhysicsDynamics::step(float dt) { world_->stepSimulation(dt, 0); }

}  // namespace host
