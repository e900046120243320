/*
 * Checks that a piece with a Rigidbody gets a random velocity within the component's bounds. Each
 * test seeds the engine's generator, and expectedKick replays the same draws on a second generator
 * with that seed, so velocities can be compared exactly.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/Explode.h"
#include "arena/ExplodeEvolution.h"
#include "host/base/Random.h"
#include "host/physics/Rigidbody.h"

namespace {

// The kick a generator seeded with `seed` gives, each axis drawn in the order x, y, z.
Vec3 expectedKick(uint32_t seed, Vec3 min, Vec3 max) {
    // Every draw advances the generator, so drawing the axes in another order would give different
    // values from the same seed.
    host::Random random(seed);
    const float x = random.range(min.x, max.x);
    const float y = random.range(min.y, max.y);
    const float z = random.range(min.z, max.z);
    return {x, y, z};
}

TEST(ExplodeTest, AtItsFirstFrameThePieceIsThrownUpwardOnce) {
    propstest::PropsScene world;
    world.engine.random().seed(11);
    host::GameObject& piece = world.object("piece");
    auto& body = piece.addComponent<host::Rigidbody>();
    piece.addComponent<Explode>();
    // Two frames beyond the first would expose a repeated kick; the scene has no physics module,
    // so no gravity changes the velocity meanwhile.
    world.engine.runFrames(3);
    EXPECT_EQ(body.velocity(), expectedKick(11, {-10.0f, 20.0f, -10.0f}, {10.0f, 60.0f, 10.0f}));

    world.object("no body").addComponent<Explode>();
    world.engine.runFrame();  // nothing to throw, nothing breaks
}

TEST(ExplodeEvolutionTest, EachAxisIsDrawnBetweenItsOwnBounds) {
    propstest::PropsScene world;
    world.engine.random().seed(5);
    host::GameObject& piece = world.object("piece");
    auto& body = piece.addComponent<host::Rigidbody>();
    auto& explode = piece.addComponent<ExplodeEvolution>();
    EXPECT_EQ(explode.minExpForce, (Vec3{-5.0f, 0.0f, -5.0f}));
    EXPECT_EQ(explode.maxExpForce, (Vec3{5.0f, 5.0f, 5.0f}));
    // Set before the first frame, which is when the kick is drawn; the equal z bounds leave 3 as
    // the sole possible z.
    explode.minExpForce = {1.0f, 2.0f, 3.0f};
    explode.maxExpForce = {1.5f, 4.0f, 3.0f};
    world.engine.runFrame();
    EXPECT_EQ(body.velocity(), expectedKick(5, {1.0f, 2.0f, 3.0f}, {1.5f, 4.0f, 3.0f}));
}

}  // namespace
