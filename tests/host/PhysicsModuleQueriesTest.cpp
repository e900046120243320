/*
 * Checks what a game can ask of the physics between steps: raycasts, sphere overlaps and the moves
 * of a character. QueryScene lays out three colliders along x that differ in layer and in being a
 * trigger, and the query tests pick parts of that row by mask and trigger flag. The character
 * tests call move() and read position and ground state right after it, with no step in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PhysicsModuleScene.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"

namespace physicstest {
namespace {

using host::GameObject;
using host::PhysicsLayers;

// Names of the colliders' objects, sorted.
std::vector<std::string> names(const std::vector<host::Ref<host::Collider>>& colliders) {
    // Sorting removes the order in which the query found the colliders; one reported twice would
    // still show as a repeated name.
    std::vector<std::string> found;
    for (const auto& collider : colliders) found.push_back(collider->gameObject().name());
    std::sort(found.begin(), found.end());
    return found;
}

// Along +x from the origin: a trigger at x = 2 on layer 3, a solid box at x = 4 on layer 0, a wall at x = 6 on layer 8.
struct QueryScene : PhysicsScene {
    // Unit boxes and a sphere of radius 0.5 put the near sides at x = 1.5, 3.5 and 5.5, the
    // distances the raycast test expects.
    QueryScene() {
        GameObject& range = object("range", {2.0f, 0.0f, 0.0f});
        range.setLayer(3);
        range.addComponent<host::SphereCollider>().setTrigger(true);
        object("box", {4.0f, 0.0f, 0.0f}).addComponent<host::BoxCollider>();
        GameObject& wall = object("wall", {6.0f, 0.0f, 0.0f});
        wall.setLayer(8);
        wall.addComponent<host::BoxCollider>().setStatic(true);
        physics->layers().setName(8, "Walls");
    }
};

TEST(PhysicsModuleQueriesTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    const struct {
        const char* name;
        uint32_t mask;
        bool hitTriggers;
        const char* expected;  // nullptr: nothing
        float distance;
    } cases[] = {
        {"everything", PhysicsLayers::allLayers, true, "range", 1.5f},
        {"no triggers", PhysicsLayers::allLayers, false, "box", 3.5f},
        {"default layer only", PhysicsLayers::mask(0), true, "box", 3.5f},
        {"walls by name", PhysicsLayers::mask(8), true, "wall", 5.5f},
        {"an empty layer", PhysicsLayers::mask(9), true, nullptr, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueryScene world;
        EXPECT_EQ(world.physics->layers().mask({"Walls"}), PhysicsLayers::mask(8));
        // No step has run since the scene was built, so new colliders have to be found straight
        // away. The ray starts at the origin and runs along x, which is why the hit point's x
        // equals the distance.
        const std::optional<host::RaycastHit> hit =
            world.physics->raycast(Vec3::zero(), {1.0f, 0.0f, 0.0f}, 10.0f, c.mask, c.hitTriggers);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
}

TEST(PhysicsModuleQueriesTest, SphereOverlapFindsTheMaskedColliders) {
    const struct {
        const char* name;
        uint32_t mask;
        bool hitTriggers;
        std::vector<std::string> expected;
    } cases[] = {
        {"everything", PhysicsLayers::allLayers, true, {"box", "range", "wall"}},
        {"no triggers", PhysicsLayers::allLayers, false, {"box", "wall"}},
        {"layers 3 and 8", PhysicsLayers::mask(3) | PhysicsLayers::mask(8), true, {"range", "wall"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueryScene world;
        // The sphere reaches from x = 2.4 to 5.6, just past the trigger's end at 2.5 and the
        // wall's face at 5.5, so all three are in reach and only mask and trigger flag choose
        // between them.
        EXPECT_EQ(names(world.physics->overlapSphere({4.0f, 0.0f, 0.0f}, 1.6f, c.mask, c.hitTriggers)), c.expected);
    }
}

TEST(PhysicsModuleQueriesTest, QueriesSeeObjectsWhereTheLastStepPutThem) {
    QueryScene world;
    GameObject& box = *world.scene().find("box");
    box.transform().setPosition({4.0f, 0.0f, 3.0f});
    box.setLayer(9);
    EXPECT_EQ(names(world.physics->overlapSphere({4.0f, 0.0f, 3.0f}, 0.5f)), std::vector<std::string>{});
    // The step hands the new position to the physics; until then the place the box moved to is
    // empty. Switching the collider off further down shows without another step.
    world.step();
    EXPECT_EQ(names(world.physics->overlapSphere({4.0f, 0.0f, 3.0f}, 0.5f, PhysicsLayers::mask(9))),
              std::vector<std::string>{"box"});
    box.getComponent<host::Collider>()->setEnabled(false);
    EXPECT_EQ(names(world.physics->overlapSphere({4.0f, 0.0f, 3.0f}, 0.5f)), std::vector<std::string>{});
}

// A character of radius 0.5 and height 2 standing with its feet at `feet` (its capsule centred 1 above the origin).
host::CharacterMover& character(PhysicsScene& world, Vec3 feet) {
    host::CharacterMover& mover = world.logged("character", feet).addComponent<host::CharacterMover>();
    mover.setCenter({0.0f, 1.0f, 0.0f});
    return mover;
}

TEST(PhysicsModuleQueriesTest, ACharacterStandsOnStaticGroundAndSlidesAlongAWall) {
    PhysicsScene world;
    world.staticBox("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    world.staticBox("wall", {2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 20.0f});  // its face at x = 1.5
    host::CharacterMover& mover = character(world, {0.0f, 0.2f, 0.0f});
    EXPECT_FALSE(mover.isGrounded());

    // Only 0.2 of this is free, as the ground's top is at y = 0; the move that meets the ground
    // also sets the grounded state.
    mover.move({0.0f, -1.0f, 0.0f});
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(mover.transform().position().y, 0.0f, 0.02f) << "stopped on the ground";

    // The wall's face at 1.5 less the radius of 0.5 stops x at 1.0, while the z part is carried
    // out in full.
    mover.move({3.0f, 0.0f, 3.0f});
    const Vec3 at = mover.transform().position();
    EXPECT_NEAR(at.x, 1.0f, 0.02f) << "stopped by the wall";
    EXPECT_NEAR(at.z, 3.0f, 0.02f) << "slid along it";
    EXPECT_NEAR(at.y, 0.0f, 0.02f);
    EXPECT_TRUE(mover.isGrounded());
    // The moves met ground and wall before this frame; the step then reports both contacts to both
    // sides.
    EXPECT_EQ(world.step(), (std::vector<std::string>{"character collide ground", "character collide wall",
                                                      "ground collide character", "wall collide character"}))
        << "it touches both";
}

TEST(PhysicsModuleQueriesTest, WithoutAPhysicsModuleACharacterMovesByTheWholeDisplacement) {
    host::Engine engine;
    GameObject& object = engine.scene().createObject("character");
    object.transform().setPosition({1.0f, 0.0f, 0.0f});
    host::CharacterMover& mover = object.addComponent<host::CharacterMover>();
    // With no module there is nothing to collide with, so the displacement is simply added, (1, 0,
    // 0) + (0, -1, 2), and even a move downwards leaves the character ungrounded.
    mover.move({0.0f, -1.0f, 2.0f});
    EXPECT_EQ(object.transform().position(), (Vec3{1.0f, -1.0f, 2.0f}));
    EXPECT_FALSE(mover.isGrounded());
}

}  // namespace
}  // namespace physicstest
