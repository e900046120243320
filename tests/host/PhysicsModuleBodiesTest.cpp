/*
 * Runs rigid bodies through engine frames and compares where their objects end up, and how fast
 * they go, with values worked out by hand. PhysicsScene supplies the engine and the physics
 * module, ball() puts a body with a sphere collider into it, and a test then changes velocity,
 * transform, kinematic state or gravity between frames. A body without an enabled collider appears
 * too: it keeps its velocities but is not moved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PhysicsModuleScene.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"

namespace physicstest {
namespace {

using host::GameObject;
using host::Rigidbody;

// Must equal the fixed frame time PhysicsScene gives its engine, because the expected positions
// count one step of this length per frame.
constexpr float dt = 0.02f;

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A ball of radius 0.5 on a rigid body.
Rigidbody& ball(PhysicsScene& world, Vec3 position) {
    GameObject& object = world.logged("ball", position);
    Rigidbody& body = object.addComponent<Rigidbody>();
    object.addComponent<host::SphereCollider>();
    return body;
}

TEST(PhysicsModuleBodiesTest, ADynamicBodyFallsUnderGravityAndMovesItsObject) {
    const struct {
        const char* name;
        std::optional<Vec3> gravity;  // module setting once the body is simulated; the default when empty
        bool useGravity;
        float g;  // expected downward acceleration
    } cases[] = {
        {"default gravity", std::nullopt, true, 9.81f},
        {"stronger gravity", Vec3{0.0f, -19.62f, 0.0f}, true, 19.62f},
        {"body not using gravity", std::nullopt, false, 0.0f},
        {"body not using gravity, gravity changed", Vec3{0.0f, -19.62f, 0.0f}, false, 0.0f},
    };
    constexpr int steps = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        EXPECT_EQ(world.physics->gravity(), (Vec3{0.0f, -9.81f, 0.0f}));
        GameObject& object = world.logged("ball", {0.0f, 10.0f, 0.0f});
        Rigidbody& body = object.addComponent<Rigidbody>();
        body.useGravity = c.useGravity;
        object.addComponent<host::SphereCollider>();
        // Set only after body and collider exist, so the new value has to reach a body that is
        // already in the simulation.
        if (c.gravity) world.physics->setGravity(*c.gravity);

        world.engine.runFrames(steps);

        // Each step adds g * dt to the speed, then moves by the speed.
        const float drop = c.g * dt * dt * steps * (steps + 1) / 2.0f;
        // For g = 9.81 the drop is 9.81 * 0.0004 * 1275 = 5.003, so the ball ends near y = 4.997.
        // The continuous formula g * t * t / 2 would give 4.905, a difference far beyond the
        // tolerance.
        expectNear(object.transform().position(), {0.0f, 10.0f - drop, 0.0f}, 1e-2f);
        EXPECT_NEAR(body.velocity().y, -c.g * dt * steps, 1e-3f);
    }
}

TEST(PhysicsModuleBodiesTest, ADynamicBodyGoesWhereTheGameMovesItsObjectKeepingItsVelocity) {
    PhysicsScene world;
    world.physics->setGravity(Vec3::zero());
    Rigidbody& body = ball(world, Vec3::zero());
    body.setVelocity({1.0f, 0.0f, 0.0f});
    world.step();

    // Puts x back to 0 after the 0.02 gained in the first step, so the next step gives dt again
    // and not 2 * dt, provided the velocity survives the move.
    body.transform().setPosition({0.0f, 0.0f, 5.0f});
    world.step();
    expectNear(body.transform().position(), {dt, 0.0f, 5.0f}, 1e-4f);
    expectNear(body.velocity(), {1.0f, 0.0f, 0.0f}, 1e-5f);
}

TEST(PhysicsModuleBodiesTest, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    PhysicsScene world;
    world.physics->setGravity(Vec3::zero());
    GameObject& pusher = world.logged("pusher", {-2.0f, 0.0f, 0.0f});
    Rigidbody& kinematic = pusher.addComponent<Rigidbody>();
    kinematic.setKinematic(true);
    pusher.addComponent<host::BoxCollider>();
    Rigidbody& pushed = ball(world, {1.0f, 0.0f, 0.0f});

    // Fifty moves of 0.05 take the unit box from x = -2 to 0.5. Its front face reaches the ball's
    // near side at 0.5 after 40 of them and ends at 1.0, so the ball has to give way.
    for (int frame = 0; frame < 50; ++frame) {
        pusher.transform().translate({0.05f, 0.0f, 0.0f}, host::Space::World);
        world.step();
    }
    expectNear(pusher.transform().position(), {0.5f, 0.0f, 0.0f}, 1e-5f);  // the simulation leaves it alone
    // Passes through x = 0.25, inside the box's final span of 0 to 1 but outside its first one of
    // -2.5 to -1.5.
    const std::optional<host::RaycastHit> hit = world.physics->raycast({0.25f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &pusher) << "its collider is where its transform is";
    EXPECT_GT(pushed.transform().position().x, 1.0f) << "the ball in its way was pushed on";
}

TEST(PhysicsModuleBodiesTest, ValuesKeptBeforeTheSimulationStartsAreHandedOverAndBack) {
    PhysicsScene world;
    world.physics->setGravity(Vec3::zero());
    GameObject& object = world.logged("ball", Vec3::zero());
    Rigidbody& body = object.addComponent<Rigidbody>();
    body.setVelocity({0.0f, 0.0f, 2.0f});
    body.setAngularVelocity({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(body.velocity(), (Vec3{0.0f, 0.0f, 2.0f})) << "without a collider it only keeps values";

    host::SphereCollider& collider = object.addComponent<host::SphereCollider>();
    world.engine.runFrames(10);
    expectNear(object.transform().position(), {0.0f, 0.0f, 10 * dt * 2.0f}, 1e-4f);
    expectNear(body.angularVelocity(), {0.0f, 3.0f, 0.0f}, 1e-4f);

    // Ends the simulation, which has to hand the current velocity back to the body: 2 plus the
    // change of 1 gives 3, yet z stays at 10 * 0.02 * 2 = 0.4.
    collider.setEnabled(false);
    body.addVelocityChange({0.0f, 0.0f, 1.0f});
    expectNear(body.velocity(), {0.0f, 0.0f, 3.0f}, 1e-4f);
    world.engine.runFrames(10);
    EXPECT_NEAR(object.transform().position().z, 0.4f, 1e-4f) << "no longer simulated: it stays put";
}

TEST(PhysicsModuleBodiesTest, AnExplosionChangesVelocityByItsFalloffAndTheModifierLifts) {
    // The speed is force * (1 - distance / radius): 3 out of 6 gives 10 * 0.5 = 5. The modifier
    // lowers the centre for the direction only: with 3 the offset becomes (0, 3, 3), while the
    // falloff still uses the distance of 3. At the centre there is no direction, so the push goes
    // straight up at full force.
    const struct {
        const char* name;
        Vec3 centre;
        float upwardsModifier;
        Vec3 expected;  // change of velocity of a body at the origin, force 10, radius 6
    } cases[] = {
        {"halfway out", {0.0f, 0.0f, -3.0f}, 0.0f, {0.0f, 0.0f, 5.0f}},
        {"lifted", {0.0f, 0.0f, -3.0f}, 3.0f, Vec3{0.0f, 1.0f, 1.0f}.normalized() * 5.0f},
        {"beyond the radius", {0.0f, 0.0f, -7.0f}, 0.0f, Vec3::zero()},
        {"at the centre", Vec3::zero(), 0.0f, {0.0f, 10.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::Engine engine;
        Rigidbody& plain = engine.scene().createObject("plain").addComponent<Rigidbody>();
        // There is neither a physics module nor a collider here, so the body works out the change
        // by itself; the simulated ball below must agree, read without a step in between.
        plain.addExplosionForce(10.0f, c.centre, 6.0f, c.upwardsModifier);
        expectNear(plain.velocity(), c.expected, 1e-4f);

        PhysicsScene world;
        world.physics->setGravity(Vec3::zero());
        Rigidbody& heavy = ball(world, Vec3::zero());
        heavy.mass = 50.0f;
        heavy.addExplosionForce(10.0f, c.centre, 6.0f, c.upwardsModifier);
        expectNear(heavy.velocity(), c.expected, 1e-4f);  // simulated, the mass does not matter either
    }
}

TEST(PhysicsModuleBodiesTest, AnExplosionUnderABodyOnTheGroundThrowsItUp) {
    PhysicsScene world;
    world.staticBox("ground", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    Rigidbody& body = ball(world, {0.0f, 0.5f, 0.0f});
    world.engine.runFrames(5);

    // Distance 1 of 5 leaves a speed of 8 * 0.8 = 6.4, and the modifier of 1 tilts it to 45
    // degrees, up and towards -x. After 0.2 s, less gravity, the centre is at about y = 1.2.
    body.addExplosionForce(8.0f, {1.0f, 0.5f, 0.0f}, 5.0f, 1.0f);
    world.engine.runFrames(10);
    EXPECT_GT(body.transform().position().y, 1.0f);
    EXPECT_LT(body.transform().position().x, 0.0f);
}

TEST(PhysicsModuleBodiesTest, SwitchingToKinematicStopsTheFall) {
    PhysicsScene world;
    Rigidbody& body = ball(world, {0.0f, 10.0f, 0.0f});
    world.engine.runFrames(10);
    body.setKinematic(true);
    EXPECT_TRUE(body.isKinematic());
    const float y = body.transform().position().y;
    world.engine.runFrames(10);
    EXPECT_EQ(body.transform().position().y, y);
    body.setKinematic(false);
    world.engine.runFrames(10);
    EXPECT_LT(body.transform().position().y, y);
}

}  // namespace
}  // namespace physicstest
