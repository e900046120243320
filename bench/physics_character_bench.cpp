#include <benchmark/benchmark.h>

#include <cmath>

#include "host/physics/world/PhysicsWorld.h"

namespace {

constexpr float stepSeconds = 1.0f / 60.0f;
constexpr float walkingSpeed = 5.0f;

// A character on a floor among posts, walking a circle that takes it past them: one move a frame, as the player's
// stick drives it, with the ground probe after each move.
void characterWalk(benchmark::State& state) {
    host::PhysicsWorld world;
    world.addCollider({.halfExtents = {50.0f, 0.5f, 50.0f}, .isStatic = true, .position = {0.0f, -0.5f, 0.0f}});
    for (int x = -20; x <= 20; x += 4) {
        for (int z = -20; z <= 20; z += 4) {
            world.addCollider({.halfExtents = {0.4f, 1.0f, 0.4f},
                               .isStatic = true,
                               .position = {static_cast<float>(x) + 2.0f, 1.0f, static_cast<float>(z) + 2.0f}});
        }
    }
    const host::ColliderId character = world.addCollider({.shape = host::ColliderShape::Capsule,
                                                          .radius = 0.5f,
                                                          .height = 2.0f,
                                                          .centre = {0.0f, 1.0f, 0.0f},
                                                          .body = 1,
                                                          .position = {0.0f, 0.027f, 0.0f}});
    int frame = 0;
    int grounded = 0;
    for (auto _ : state) {
        const float heading = 0.01f * static_cast<float>(frame++);
        const Vec3 step = Vec3{std::cos(heading), 0.0f, std::sin(heading)} * (walkingSpeed * stepSeconds);
        grounded += world.moveCharacter(character, step).grounded ? 1 : 0;
    }
    state.counters["grounded_share"] = static_cast<double>(grounded) / static_cast<double>(frame);
}

BENCHMARK(characterWalk);

}  // namespace

BENCHMARK_MAIN();
