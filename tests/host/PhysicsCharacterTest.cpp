/*
 * Checks how moveCharacter carries a capsule through a world: where it stops or slides, when it
 * counts as grounded and which colliders stand in its way. The tests add the obstacles and the
 * capsule to a PhysicsWorld, ask for a displacement and compare the returned position and grounded
 * flag. No simulation steps run here, so a move has to see the colliders as they were last added
 * or changed. Resting positions follow from the capsule's radius of 0.5: it stops with its axis
 * that far from a wall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/physics/world/PhysicsWorld.h"

namespace host {
namespace {

// Obstacles that carry this body number count as part of the character and must not block it.
// Other obstacles use 0 or 2.
constexpr uint32_t characterBody = 1;

// A capsule 2 high with radius 0.5 whose object sits at its feet.
ColliderDesc character(Vec3 feet) {
    return {.shape = ColliderShape::Capsule,
            .radius = 0.5f,
            .height = 2.0f,
            .centre = {0.0f, 1.0f, 0.0f},
            .body = characterBody,
            .position = feet};
}

// Ground with its top at y = 0 and a wall whose face towards the origin lies at x = 2.
void addGroundAndWall(PhysicsWorld& world) {
    world.addCollider({.halfExtents = {20.0f, 0.5f, 20.0f}, .isStatic = true, .position = {0.0f, -0.5f, 0.0f}});
    world.addCollider({.halfExtents = {0.5f, 2.0f, 20.0f}, .isStatic = true, .position = {2.5f, 1.0f, 0.0f}});
}

TEST(PhysicsCharacterTest, SlidesAlongAWallWhilePressedOntoTheGround) {
    PhysicsWorld world;
    addGroundAndWall(world);
    const ColliderId mover = world.addCollider(character({0.0f, 0.005f, 0.0f}));

    // The wall's face is at x = 2, so the axis stops at 1.5 although 3 was asked for. The ground
    // takes up the downward 0.2, and the motion along z runs parallel to both surfaces, so it is
    // kept in full.
    const CharacterMove move = world.moveCharacter(mover, {3.0f, -0.2f, 1.0f});

    EXPECT_NEAR(move.position.x, 1.5f, 0.02f) << "stopped by the wall";
    EXPECT_NEAR(move.position.y, 0.0f, 0.02f) << "held up by the ground";
    EXPECT_NEAR(move.position.z, 1.0f, 0.02f) << "kept the motion along the wall";
    EXPECT_TRUE(move.grounded);
    // The query sphere sits at the middle of the moved capsule, 0.5 from the wall and 1 above the
    // ground. With a radius of 0.1 it reaches neither, so the one collider it finds is the
    // character.
    EXPECT_EQ(world.overlapSphere({1.5f, 1.0f, 1.0f}, 0.1f, PhysicsLayers::allLayers, true).size(), 1u)
        << "the collider was placed where the move ended";
}

TEST(PhysicsCharacterTest, GroundedOnlyWithGroundJustBelow) {
    struct Case {
        const char* name;
        Vec3 feet;
        Vec3 displacement;
        float expectedY;
        bool grounded;
    };
    // The feet start 1 above the ground in the last three cases. A drop of 2 is cut short at y =
    // 0, while a drop of 0.5 ends in mid-air. In the wall case the capsule stops at x = 1.5 with
    // its side on the wall, which shows that touching something is not enough to be grounded.
    const Case cases[] = {
        {"standing", {0.0f, 0.005f, 0.0f}, Vec3::zero(), 0.005f, true},
        {"falling onto the ground", {0.0f, 1.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, 0.0f, true},
        {"still in the air", {0.0f, 1.0f, 0.0f}, {0.0f, -0.5f, 0.0f}, 0.5f, false},
        {"pressed against the wall in the air", {1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        addGroundAndWall(world);
        const ColliderId mover = world.addCollider(character(c.feet));
        const CharacterMove move = world.moveCharacter(mover, c.displacement);
        EXPECT_NEAR(move.position.y, c.expectedY, 0.01f) << c.name;
        EXPECT_EQ(move.grounded, c.grounded) << c.name;
    }
}

// Standing on a box face is settled from the face alone where it leaves no doubt; a second obstacle beside the
// character makes the world sweep against both instead. Both ways must agree.
TEST(PhysicsCharacterTest, GroundFoundOnAFaceAloneAgreesWithTheSweep) {
    struct Case {
        const char* name;
        float tiltDegrees;  // of the ground, about z
        float along;        // where the character stands along the tilted top, from its middle
        float gap;          // between the capsule and the top, along its normal
        bool grounded;
    };
    constexpr float groundHalfWidth = 5.0f;
    // The gaps bracket the reach of the ground probe, since 0.0495 still finds the ground and 0.06
    // does not. The tilts bracket the steepest slope that counts as ground, which lies between 40
    // and 60 degrees.
    const Case cases[] = {
        {"flat", 0.0f, 0.0f, 0.027f, true},
        {"flat, lower end of the probe", 0.0f, 0.0f, 0.045f, true},
        {"flat, at the probe's reach", 0.0f, 0.0f, 0.0495f, true},
        {"flat, beyond the probe", 0.0f, 0.0f, 0.06f, false},
        {"flat, touching", 0.0f, 0.0f, 0.0005f, true},
        {"flat, on the rounded edge", 0.0f, groundHalfWidth - 0.01f, 0.02f, true},
        {"gentle slope", 20.0f, 0.0f, 0.02f, true},
        {"slope near the steepest ground", 40.0f, 0.0f, 0.02f, true},
        {"too steep", 60.0f, 0.0f, 0.02f, false},
    };
    constexpr float radius = 0.5f;
    for (const Case& c : cases) {
        const Quat tilt = Quat::fromAxisAngle({0.0f, 0.0f, 1.0f}, c.tiltDegrees);
        const Vec3 up = tilt * Vec3{0.0f, 1.0f, 0.0f};
        // The tilted top passes through the origin, because the box's centre lies half its
        // thickness below it along the normal. Going up the normal by radius + gap therefore
        // leaves exactly the gap between the capsule's lower sphere and the plane of the top.
        const Vec3 lowerSphere = tilt * Vec3{c.along, 0.0f, 0.0f} + up * (radius + c.gap);
        // The feet lie straight below the centre of the lower sphere, whatever the tilt, because
        // the capsule stays upright.
        const Vec3 feet = lowerSphere - Vec3{0.0f, radius, 0.0f};
        bool grounded[2] = {};
        for (const bool withPost : {false, true}) {
            PhysicsWorld world;
            world.addCollider({.halfExtents = {groundHalfWidth, 0.5f, 5.0f},
                               .isStatic = true,
                               .position = up * -0.5f,
                               .rotation = tilt});
            if (withPost) {
                // The post's near face is 0.554 - 0.05 = 0.504 from the capsule's axis, so it
                // stands 0.004 clear of the side: close enough to be a second obstacle, yet not
                // touching.
                world.addCollider({.halfExtents = {0.05f, 1.0f, 0.05f},
                                   .isStatic = true,
                                   .position = lowerSphere + Vec3{radius + 0.054f, 0.5f, 0.0f}});
            }
            const ColliderId mover = world.addCollider(character(feet));
            // The flag serves as index: 0 holds the result with the ground alone, 1 the result
            // with the post.
            grounded[withPost] = world.moveCharacter(mover, Vec3::zero()).grounded;
        }
        EXPECT_EQ(grounded[0], c.grounded) << c.name;
        EXPECT_EQ(grounded[1], c.grounded) << c.name << ", swept";
    }
}

TEST(PhysicsCharacterTest, ShortMovesMeetStaticsPlacedOrMovedSinceTheLastMove) {
    PhysicsWorld world;
    world.addCollider({.halfExtents = {20.0f, 0.5f, 20.0f}, .isStatic = true, .position = {0.0f, -0.5f, 0.0f}});
    const ColliderId mover = world.addCollider(character({0.0f, 0.005f, 0.0f}));
    // This move comes before the wall exists. If the world kept the nearby statics it found here
    // and did not refresh them, the next move would run through the new wall.
    ASSERT_NEAR(world.moveCharacter(mover, {0.1f, 0.0f, 0.0f}).position.x, 0.1f, 1e-4f);

    // A wall whose face lies 0.1 beyond the character's side.
    const ColliderId wall =
        world.addCollider({.halfExtents = {0.5f, 2.0f, 2.0f}, .isStatic = true, .position = {1.2f, 1.0f, 0.0f}});
    // The face is at x = 1.2 - 0.5 = 0.7, so the axis stops at 0.2, although 0.1 + 0.2 would take
    // it to 0.3.
    EXPECT_NEAR(world.moveCharacter(mover, {0.2f, 0.0f, 0.0f}).position.x, 0.2f, 0.01f) << "stopped by the new wall";

    // The wall now stands behind the character with its face at x = -0.7, so the next move covers
    // its full 0.2 and ends at 0.4.
    world.setPose(wall, {-1.2f, 1.0f, 0.0f}, Quat::identity(), Vec3::one());
    EXPECT_NEAR(world.moveCharacter(mover, {0.2f, 0.0f, 0.0f}).position.x, 0.4f, 0.01f) << "the wall moved away";
    EXPECT_NEAR(world.moveCharacter(mover, {-0.6f, 0.0f, 0.0f}).position.x, -0.2f, 0.01f) << "and met behind";
}

TEST(PhysicsCharacterTest, OnlySolidStaticCollidersAndSolidBodiesBlock) {
    using Setup = std::function<void(PhysicsWorld&, ColliderId obstacle)>;
    // The setup runs after the obstacle is added and before the character is, so a case can attach
    // a body or change a layer on an obstacle the world already knows.
    struct Case {
        const char* name;
        bool isStatic;
        bool isTrigger;
        uint32_t body;
        Setup setup;
        bool blocks;
    };
    const Setup nothing = [](PhysicsWorld&, ColliderId) {};
    // A collider that is neither static nor attached to a rigid body does not block, even when it
    // is solid. Changing the layer of a rigid body must not lose its blocking, whereas taking the
    // body away or turning the collider into a trigger must end it.
    const Case cases[] = {
        {"solid static", true, false, 0, nothing, true},
        {"static trigger", true, true, 0, nothing, false},
        {"solid rigid body", false, false, 2, [](PhysicsWorld& w, ColliderId o) { w.addRigidBody(o, 1.0f, false); },
         true},
        {"solid kinematic body", false, false, 2, [](PhysicsWorld& w, ColliderId o) { w.addRigidBody(o, 1.0f, true); },
         true},
        {"moving collider without a rigid body", false, false, 2, nothing, false},
        {"solid rigid body moved to another layer", false, false, 2,
         [](PhysicsWorld& w, ColliderId o) {
             w.addRigidBody(o, 1.0f, false);
             w.setLayer(o, 5);
         },
         true},
        {"rigid body taken away", false, false, 2,
         [](PhysicsWorld& w, ColliderId o) { w.removeRigidBody(w.addRigidBody(o, 1.0f, false)); }, false},
        {"rigid body turned into a trigger", false, false, 2,
         [](PhysicsWorld& w, ColliderId o) {
             w.addRigidBody(o, 1.0f, false);
             w.setTrigger(o, true);
         },
         false},
        {"part of the character's own body", true, false, characterBody, nothing, false},
        {"layer kept apart", true, false, 0,
         [](PhysicsWorld& w, ColliderId o) {
             // The character's description sets no layer and this case relies on it being in layer
             // 0, so closing the pair 0 and 5 lets it pass.
             w.layers().setCollision(0, 5, false);
             w.setLayer(o, 5);
         },
         false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        const ColliderId obstacle = world.addCollider({.halfExtents = {0.5f, 2.0f, 2.0f},
                                                       .isTrigger = c.isTrigger,
                                                       .body = c.body,
                                                       .isStatic = c.isStatic,
                                                       .position = {2.5f, 1.0f, 0.0f}});
        c.setup(world, obstacle);
        const ColliderId mover = world.addCollider(character(Vec3::zero()));

        const CharacterMove move = world.moveCharacter(mover, {3.0f, 0.0f, 0.0f});
        // The obstacle spans x from 2 to 3. A blocked capsule stops one radius before it at 1.5,
        // and one that is let through covers the full 3.
        EXPECT_NEAR(move.position.x, c.blocks ? 1.5f : 3.0f, 0.02f) << c.name;
    }
}

}  // namespace
}  // namespace host
