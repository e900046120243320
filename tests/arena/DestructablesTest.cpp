/*
 * Checks how a crate breaks, whether by a destroyer's touch, a direct call or the A key, and what
 * follows: a broken copy, at most one pickup and a push on nearby pieces. CrateScene builds the
 * crate, its bomb and the templates; tests that need contacts or pushes ask for physics. Tests
 * that call DestroyThisObject or Detonate run a frame first so that the component has started. The
 * new objects exist when the call returns, while the crate's removal is checked after a further
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PropsScene.h"
#include "arena/Destructables.h"
#include "common/Quat.h"
#include "host/base/DevLogCapture.h"
#include "host/base/Random.h"
#include "host/input/InputModule.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/physics/world/ExplosionPush.h"

namespace {

using propstest::PropsScene;

constexpr Vec3 cratePosition{3.0f, 0.0f, 4.0f};

// Compares each axis with a small tolerance, because positions below a turned crate and computed
// velocities are not exact to the last bit.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A crate turned by 30 degrees with a collider, a bomb at its centre, a broken version and two pickup templates.
struct CrateScene : PropsScene {
    explicit CrateScene(bool withPhysics = false) : PropsScene(withPhysics) {
        host::GameObject& broken = templateObject("Broken crate");
        host::GameObject& piece = object("Piece", {}, &broken);
        // The push reaches only this layer, so without it the pieces of the broken copy would stay
        // at rest.
        piece.setLayer(propstest::chestLayer);
        piece.addComponent<host::Rigidbody>();
        piece.addComponent<host::BoxCollider>();
        pickups = {templateObject("Speed pickup"), templateObject("Gun pickup")};

        crate = &object("Crate", cratePosition);
        crate->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
        crate->addComponent<host::BoxCollider>();
        destructables = &crate->addComponent<Destructables>();
        destructables->bomb = object("Bomb", cratePosition, crate);
        destructables->destroyedVersion = broken;
        destructables->createdPowerUp = pickups;
    }

    int pickupsDropped() { return count("Speed pickup") + count("Gun pickup"); }

    // A rigid body with a unit box on `layer`.
    host::Rigidbody& body(const std::string& name, Vec3 position, int layer) {
        host::GameObject& created = object(name, position);
        created.setLayer(layer);
        auto& rigidbody = created.addComponent<host::Rigidbody>();
        created.addComponent<host::BoxCollider>();
        return rigidbody;
    }

    host::GameObject* crate = nullptr;
    Destructables* destructables = nullptr;
    std::vector<host::Ref<host::GameObject>> pickups;
};

TEST(DestructablesTest, TwoDestroyersTouchingInOneStepBreakTheCrateOnce) {
    CrateScene world(true);
    // Starts the crate before the volumes exist, so all three contacts arise together in the frame
    // that the log records.
    world.engine.runFrame();
    for (const char* name : {"Destroyer 1", "Destroyer 2", "Bystander"}) {
        host::GameObject& volume = world.object(name, cratePosition);
        // The third volume differs from the others only in its missing tag.
        if (std::string(name) != "Bystander") volume.setTag("Destroyer");
        // Kinematic trigger volumes stay where they are put and overlap the crate without shoving
        // it.
        volume.addComponent<host::Rigidbody>().setKinematic(true);
        volume.addComponent<host::SphereCollider>().setTrigger(true);
    }

    host::DevLogCapture log(world.engine.devLog());
    world.engine.runFrame();
    // The text has to match the component's log line letter by letter, odd spelling included.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "destyoer"), 1);
    EXPECT_EQ(world.pickupsDropped(), 1);
    EXPECT_EQ(world.count("Broken crate"), 1);
    EXPECT_EQ(world.count("Crate"), 0);
}

TEST(DestructablesTest, OnlyAChestStartsTurnedRound) {
    for (const bool isChest : {true, false}) {
        SCOPED_TRACE(isChest ? "chest" : "crate");
        CrateScene world;
        // Set before the first frame, since the turn happens at the start: 30 + 180 = 210 degrees
        // for a chest, 30 for a crate.
        world.destructables->isChest = isChest;
        world.engine.runFrame();
        EXPECT_NEAR(world.crate->transform().eulerAngles().y, isChest ? 210.0f : 30.0f, 1e-3f);
    }
}

TEST(DestructablesTest, BreakingDropsOneRandomPickupAndLeavesTheBrokenVersionInPlace) {
    const struct {
        const char* name;
        int pickupTemplates;  // entries of createdPowerUp kept
        bool firstMissing;    // the first entry points at nothing
        int expectedPickups;
    } cases[] = {
        {"two pickups", 2, false, 1},
        {"no pickups", 0, false, 0},
        {"a missing entry", 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrateScene world;
        // The generator built further down repeats this seed, so the pickup's draw has to be the
        // first one made after this line.
        world.engine.random().seed(7);
        world.destructables->createdPowerUp.resize(static_cast<std::size_t>(c.pickupTemplates));
        if (c.firstMissing) world.destructables->createdPowerUp[0].reset();
        world.engine.runFrame();

        world.destructables->DestroyThisObject();
        EXPECT_EQ(world.pickupsDropped(), c.expectedPickups);
        if (c.pickupTemplates == 2) {
            const int drawn = host::Random(7).range(0, 2);
            const std::vector<host::GameObject*> dropped = world.roots(drawn == 0 ? "Speed pickup" : "Gun pickup");
            ASSERT_EQ(dropped.size(), 1u);
            expectNear(dropped[0]->transform().position(), cratePosition);
            // The pickup stands unturned, whereas the broken version below takes over the crate's
            // 30 degrees.
            EXPECT_EQ(dropped[0]->transform().rotation(), Quat::identity());
        }
        const std::vector<host::GameObject*> broken = world.roots("Broken crate");
        ASSERT_EQ(broken.size(), 1u);
        expectNear(broken[0]->transform().position(), cratePosition);
        EXPECT_NEAR(broken[0]->transform().eulerAngles().y, 30.0f, 1e-3f);
        world.engine.runFrame();
        EXPECT_EQ(world.count("Crate"), 0);
    }
}

TEST(DestructablesTest, ThePushReachesOnlyBodiesOnTheChestLayerWithinTheRadius) {
    CrateScene world(true);
    host::Rigidbody& nearPiece =
        world.body("near piece", cratePosition + Vec3{2.0f, 0.0f, 0.0f}, propstest::chestLayer);
    // Only half a unit away, so nothing but its layer keeps this body out of the push.
    host::Rigidbody& otherLayer = world.body("other layer", cratePosition + Vec3{0.0f, 0.0f, 0.5f}, 0);
    // Six units away with a half-width of 0.5, so even its nearest face, at 5.5, lies beyond the
    // radius of 5.
    host::Rigidbody& farPiece = world.body("far piece", cratePosition + Vec3{-6.0f, 0.0f, 0.0f}, propstest::chestLayer);
    world.engine.runFrame();
    EXPECT_EQ(world.destructables->layerMask, host::PhysicsLayers::mask(propstest::chestLayer));

    world.destructables->Detonate();
    // The expected value comes from the physics function itself, so this checks the arguments the
    // component uses, not the formula. The sign check after it is independent: a piece on the +x
    // side must move towards +x.
    expectNear(nearPiece.velocity(),
               host::explosionPush(nearPiece.transform().position(), 10.0f, cratePosition, 5.0f, 1.0f));
    EXPECT_GT(nearPiece.velocity().x, 0.0f);
    EXPECT_EQ(otherLayer.velocity(), Vec3::zero());
    EXPECT_EQ(farPiece.velocity(), Vec3::zero());
}

TEST(DestructablesTest, BreakingThrowsTheFreshBrokenPiecesApart) {
    CrateScene world(true);
    world.engine.runFrame();
    // No frame runs between this call and the velocity check, so the broken copy must be made
    // before the push goes off within the same call.
    world.destructables->DestroyThisObject();
    const std::vector<host::GameObject*> broken = world.roots("Broken crate");
    ASSERT_EQ(broken.size(), 1u);
    const auto* piece = broken[0]->child(0).getComponent<host::Rigidbody>();
    EXPECT_GT(piece->velocity().y, 0.0f) << "the piece sits at the bomb and is lifted";
}

TEST(DestructablesTest, TheDeveloperKeyABreaksEveryCrateOnlyWhenThereIsInput) {
    CrateScene quiet;
    quiet.engine.runFrames(3);
    EXPECT_EQ(quiet.count("Crate"), 1) << "no input module, no key";

    CrateScene world;
    world.destructables->isDestroyed = true;  // the key does not look at it
    // The key is down before the crate's first frame, so that one frame has to both start the
    // component and break the crate.
    host::InputModule::install(world.engine).keyDown(host::Key::A);
    world.engine.runFrame();
    EXPECT_EQ(world.count("Broken crate"), 1);
    EXPECT_EQ(world.count("Crate"), 0);
}

}  // namespace
