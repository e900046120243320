/*
 * Checks how rigid bodies in a PhysicsWorld respond to gravity, explosions, set velocities and set
 * poses. A collider is added first, addRigidBody turns its id into a body, and stepDynamics then
 * advances the world by a fixed time step before pose and velocity are read back. The expected
 * values are worked out by hand from the step length and the number of steps, so changing either
 * moves the numbers. Worlds are built inside the tests, so no state passes from one test to
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "host/physics/world/PhysicsWorld.h"

namespace host {
namespace {

constexpr float step = 0.02f;

// The key serves as both body number and userData, so balls with different keys belong to
// different bodies. It is narrowed to 32 bits for the body, which the small keys used here survive
// unchanged.
ColliderDesc ball(uint64_t key, Vec3 position) {
    return {.shape = ColliderShape::Sphere,
            .radius = 0.5f,
            .body = static_cast<uint32_t>(key),
            .userData = key,
            .position = position};
}

// The tolerance applies to each axis separately, not to the distance between the two points.
void expectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(PhysicsBodiesTest, GravityMakesABodyFall) {
    struct Case {
        const char* name;
        std::optional<Vec3> gravity;  // set after the body was added; default gravity when empty
        float g;
    };
    const Case cases[] = {
        {"default gravity", std::nullopt, 9.81f},
        {"no gravity", Vec3::zero(), 0.0f},
        {"stronger gravity", Vec3{0.0f, -19.62f, 0.0f}, 19.62f},
    };
    constexpr int steps = 50;
    for (const Case& c : cases) {
        PhysicsWorld world;
        ColliderDesc desc = ball(1, {0.0f, 10.0f, 0.0f});
        // The shape sits half a unit above its object. The position check below expects the
        // object's own height, 10 - drop, so a pose that reported the shape's centre would be 0.5
        // off.
        desc.centre = {0.0f, 0.5f, 0.0f};
        const BodyId body = world.addRigidBody(world.addCollider(desc), 2.0f, false);
        if (c.gravity) world.setGravity(*c.gravity);

        for (int i = 0; i < steps; ++i) world.stepDynamics(step);

        // Each step adds g * dt to the speed, then moves by the speed.
        const float drop = c.g * step * step * steps * (steps + 1) / 2.0f;
        // With default gravity the drop is 9.81 * 0.0004 * 1275 = 5.003, so y ends near 4.997. The
        // continuous formula g * t * t / 2 gives 4.905, which is 0.098 off and outside the
        // tolerance.
        expectNear(world.bodyPose(body).position, {0.0f, 10.0f - drop, 0.0f}, 1e-2f, c.name);
        EXPECT_NEAR(world.velocity(body).y, -c.g * step * steps, 1e-3f) << c.name;
    }
}

TEST(PhysicsBodiesTest, AFallingBodyPassesTriggersAndComesToRestOnTheGround) {
    PhysicsWorld world;
    world.addCollider({.halfExtents = {5.0f, 0.5f, 5.0f}, .isStatic = true, .userData = 1, .position = {0, -0.5f, 0}});
    world.addCollider({.isTrigger = true, .isStatic = true, .userData = 3, .position = {0.0f, 2.0f, 0.0f}});
    const BodyId body = world.addRigidBody(world.addCollider(ball(2, {0.0f, 4.0f, 0.0f})), 1.0f, false);

    int collisionEnters = 0;
    int triggerEnters = 0;
    int triggerExits = 0;
    // 150 steps cover 3 s, while a free fall of 3.5 units takes about 0.85 s, so the remaining
    // time lets the ball settle. Contacts are updated after every step so that the passage through
    // the trigger is seen as it happens.
    for (int i = 0; i < 150; ++i) {
        world.stepDynamics(step);
        const ContactEvents& events = world.updateContacts();
        collisionEnters += static_cast<int>(events.collisionEnter.size());
        triggerEnters += static_cast<int>(events.triggerEnter.size());
        triggerExits += static_cast<int>(events.triggerExit.size());
    }

    // The ground's top is at y = 0, so a resting ball has its centre one radius above it.
    EXPECT_NEAR(world.bodyPose(body).position.y, 0.5f, 0.02f);
    EXPECT_NEAR(world.velocity(body).y, 0.0f, 0.05f);
    EXPECT_EQ(collisionEnters, 1) << "a resting contact enters once";
    EXPECT_EQ(triggerEnters, 1);
    EXPECT_EQ(triggerExits, 1);
}

TEST(PhysicsBodiesTest, ExplosionPushesAwayWithLinearFalloffWithinItsRadius) {
    constexpr float force = 10.0f;
    constexpr float radius = 4.0f;
    constexpr float mass = 2.0f;
    struct Case {
        const char* name;
        Vec3 position;
        float upwardsModifier;
        Vec3 expectedVelocity;
    };
    const float diagonal = std::sqrt(0.5f);
    // The speed gained is force * (1 - distance / radius) / mass, so "near" gets 10 * 0.75 / 2 =
    // 3.75. In "lifted" the push comes from a point 2 lower and so points along {2, 2, 0}, but the
    // falloff still uses the true distance of 2, which gives a speed of 2.5.
    const Case cases[] = {
        {"near", {1.0f, 0.0f, 0.0f}, 0.0f, {force * 0.75f / mass, 0.0f, 0.0f}},
        {"farther", {0.0f, 0.0f, -3.0f}, 0.0f, {0.0f, 0.0f, -force * 0.25f / mass}},
        {"lifted", {2.0f, 0.0f, 0.0f}, 2.0f, Vec3{diagonal, diagonal, 0.0f} * (force * 0.5f / mass)},
        {"outside the radius", {-5.0f, 0.0f, 0.0f}, 0.0f, Vec3::zero()},
    };
    PhysicsWorld world;
    world.setGravity(Vec3::zero());
    uint64_t key = 1;
    for (const Case& c : cases) {
        const BodyId body = world.addRigidBody(world.addCollider(ball(key++, c.position)), mass, false);
        // The velocity is expected to change at once, without a step. The bodies can share one
        // world because the call names the body it pushes and no step runs that would let them
        // move or collide.
        world.addExplosionForce(body, force, Vec3::zero(), radius, c.upwardsModifier);
        expectNear(world.velocity(body), c.expectedVelocity, 1e-4f, c.name);
    }
}

TEST(PhysicsBodiesTest, VelocitiesMoveAndTurnTheBody) {
    PhysicsWorld world;
    world.setGravity(Vec3::zero());
    const BodyId body = world.addRigidBody(world.addCollider(ball(1, Vec3::zero())), 1.0f, false);

    world.setVelocity(body, {1.0f, 0.0f, 0.0f});
    world.addVelocityChange(body, {0.0f, 2.0f, 0.0f});
    world.setAngularVelocity(body, {0.0f, 1.0f, 0.0f});
    // Ten steps make 0.2 s, so {1, 2, 0} units per second lead to {0.2, 0.4, 0} and 1 rad/s to 0.2
    // rad.
    for (int i = 0; i < 10; ++i) world.stepDynamics(step);

    expectNear(world.velocity(body), {1.0f, 2.0f, 0.0f}, 1e-4f, "velocity");
    expectNear(world.angularVelocity(body), {0.0f, 1.0f, 0.0f}, 1e-4f, "angular velocity");
    const BodyPose pose = world.bodyPose(body);
    expectNear(pose.position, {0.2f, 0.4f, 0.0f}, 1e-4f, "position");
    const Vec3 turnedForward = pose.rotation * Vec3::forward();
    // The angle is zero for a forward vector along z and grows as the vector swings towards x,
    // which is a positive turn about y.
    EXPECT_NEAR(std::atan2(turnedForward.x, turnedForward.z), 0.2f, 1e-3f) << "turned 0.2 rad about y";
}

TEST(PhysicsBodiesTest, KinematicBodyFollowsItsPoseUntilMadeDynamic) {
    PhysicsWorld world;
    const ColliderId collider = world.addCollider(ball(1, {0.0f, 5.0f, 0.0f}));
    const BodyId body = world.addRigidBody(collider, 1.0f, true);

    for (int i = 0; i < 10; ++i) world.stepDynamics(step);
    expectNear(world.bodyPose(body).position, {0.0f, 5.0f, 0.0f}, 1e-5f, "kinematic bodies do not fall");

    // The pose is set through the collider's id and read back through the body's id, after a step
    // has run.
    world.setPose(collider, {3.0f, 5.0f, 0.0f}, Quat::identity(), Vec3::one());
    world.stepDynamics(step);
    expectNear(world.bodyPose(body).position, {3.0f, 5.0f, 0.0f}, 1e-5f, "kinematic bodies follow setPose");

    world.setKinematic(body, false);
    // Ten steps of default gravity drop the body by 9.81 * 0.0004 * 55 = 0.216, to about 4.78,
    // which clears the 4.9 limit.
    for (int i = 0; i < 10; ++i) world.stepDynamics(step);
    EXPECT_LT(world.bodyPose(body).position.y, 4.9f) << "a dynamic body falls";
}

TEST(PhysicsBodiesTest, RemovingTheBodyOrItsColliderEndsTheSimulation) {
    PhysicsWorld world;
    const ColliderId kept = world.addCollider(ball(1, {0.0f, 5.0f, 0.0f}));
    const BodyId unsimulated = world.addRigidBody(kept, 1.0f, false);
    const ColliderId removed = world.addCollider(ball(2, {5.0f, 5.0f, 0.0f}));
    const BodyId gone = world.addRigidBody(removed, 1.0f, false);

    // Removing a body leaves its collider in the world, while removing a collider takes its body
    // along. The checks below tell the two apart.
    world.removeRigidBody(unsimulated);
    world.removeCollider(removed);
    for (int i = 0; i < 10; ++i) world.stepDynamics(step);

    EXPECT_FALSE(world.contains(unsimulated));
    EXPECT_FALSE(world.contains(gone));
    EXPECT_TRUE(world.contains(kept));
    // The kept ball's top is at 5.5, which is 4.5 below the start of the ray. Had it gone on
    // falling for the ten steps, the distance would be about 4.72.
    const std::optional<RayHit> hit =
        world.raycast({0.0f, 10.0f, 0.0f}, {0, -1, 0}, 20.0f, PhysicsLayers::allLayers, true);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f) << "the collider stays where it was";
}

}  // namespace
}  // namespace host
