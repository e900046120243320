// Cost of building the navigation mesh of an arena, and of one navigation step with a growing number of agents:
// the crowd alone, and the engine's navigation module with its agent objects.
#include <benchmark/benchmark.h>

#include "host/core/Engine.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavMeshSource.h"
#include "host/navigation/NavigationModule.h"
#include "host/navigation/mesh/NavCrowd.h"
#include "host/navigation/mesh/NavMesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Box = host::NavMeshGeometry::Box;

// Simulated time per step, whatever the wall clock says: at speed 6 an agent covers at most 0.1 a
// step, so a crossing of 140 takes about 1400 iterations.
constexpr float frameTime = 1.0f / 60.0f;
// Must stay between the obstacles and the floor's edge at 75: the farthest box centre lies about
// 64 from the middle and no box corner is more than 5 from its centre.
constexpr float ringRadius = 70.0f;  // agents start on this ring and walk across the arena to the opposite side

// A 150 x 150 floor with 30 obstacles of mixed sizes and turns on a 6 x 5 grid.
std::vector<Box> arenaBoxes() {
    // The floor has to stay first, because both users of this list take element 0 as ground and
    // the rest as obstacles. Its top face is at y = 0.
    std::vector<Box> boxes{{{0.0f, -0.5f, 0.0f}, Quat::identity(), {75.0f, 0.5f, 75.0f}}};
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 5; ++j) {
            const Vec3 center{-50.0f + 20.0f * static_cast<float>(i), 1.5f, -40.0f + 20.0f * static_cast<float>(j)};
            // The remainders vary the footprint without randomness, so every run gets the same
            // arena: i = 5, j = 4 gives half extents of 2 by 3, i = 5, j = 0 gives 4 by 1.
            const Vec3 halfExtents{2.0f + static_cast<float>((i + j) % 3), 1.5f, 1.0f + static_cast<float>(i * j % 3)};
            boxes.push_back(
                {center, Quat::fromAxisAngle(Vec3::up(), 15.0f * static_cast<float>(i + 2 * j)), halfExtents});
        }
    }
    return boxes;
}

host::NavMeshGeometry arenaGeometry() {
    const std::vector<Box> boxes = arenaBoxes();
    host::NavMeshGeometry geometry;
    geometry.addGround(boxes.front());
    for (std::size_t i = 1; i < boxes.size(); ++i) geometry.addObstacle(boxes[i]);
    return geometry;
}

// Spaces `count` points evenly by angle, at the height of the floor's top. With 6 agents
// neighbours are 70 apart, with 96 about 4.6. `count` must not be 0.
Vec3 onRing(int index, int count) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return {ringRadius * std::cos(angle), 0.0f, ringRadius * std::sin(angle)};
}

// Mirrors the point through the arena's centre, so applying it again at the far side sends an
// agent back.
Vec3 acrossTheArena(Vec3 from) { return {-from.x, from.y, -from.z}; }

// Shared by both step benchmarks, so that their agents move alike and the results can be compared.
host::NavAgentParams walker() {
    host::NavAgentParams params;
    params.speed = 6.0f;
    params.acceleration = 20.0f;
    params.stoppingDistance = 1.0f;
    return params;
}

void BM_NavMeshBuild(benchmark::State& state) {
    // Gathered outside the loop, which leaves the mesh build alone in the measured time.
    const host::NavMeshGeometry geometry = arenaGeometry();
    host::NavMesh mesh;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.build(geometry));
    state.SetLabel("150 x 150 arena, 30 obstacles");
}

// Agents walk back and forth across the arena; one iteration is one crowd update.
void BM_NavCrowdUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    host::NavMesh mesh;
    mesh.build(arenaGeometry());
    host::NavCrowd crowd(mesh);
    std::vector<host::NavAgentId> agents;
    for (int i = 0; i < count; ++i) {
        agents.push_back(crowd.addAgent(onRing(i, count), walker()));
        // Given before the loop, so the first measured update already has walking agents.
        crowd.setDestination(agents.back(), acrossTheArena(onRing(i, count)));
    }
    for (auto _ : state) {
        crowd.update(frameTime);
        for (const host::NavAgentId agent : agents) {
            // Without a new goal the agents would arrive and later iterations would measure a
            // standing crowd. The check and any new request count towards the measured time.
            if (!crowd.hasPath(agent)) crowd.setDestination(agent, acrossTheArena(crowd.position(agent)));
        }
    }
    state.counters["onMesh"] = crowd.agentCount();
}

// The same through the engine: source objects, agent objects, and the module's step after the routines.
void BM_NavigationModuleStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    host::Engine engine;
    host::NavigationModule& navigation = engine.addModule(std::make_unique<host::NavigationModule>(engine));
    const std::vector<Box> boxes = arenaBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        host::GameObject& object = engine.scene().createObject("box");
        object.transform().setPosition(boxes[i].center);
        object.transform().setRotation(boxes[i].rotation);
        // Scale takes full sizes: the floor's half extents of 75, 0.5, 75 become 150, 1, 150.
        object.transform().setLocalScale(boxes[i].halfExtents * 2.0f);
        object.addComponent<host::NavMeshSource>().kind =
            i == 0 ? host::NavMeshSource::Kind::Ground : host::NavMeshSource::Kind::Obstacle;
    }
    std::vector<host::NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        host::GameObject& object = engine.scene().createObject("agent");
        object.transform().setPosition(onRing(i, count));
        host::NavAgent& agent = object.addComponent<host::NavAgent>();
        agent.speed = walker().speed;
        agent.acceleration = walker().acceleration;
        agent.stoppingDistance = walker().stoppingDistance;
        agents.push_back(&agent);
    }
    // Runs once the sources and agents are all in the scene, and before any destination is set.
    navigation.rebuild();
    for (host::NavAgent* agent : agents) agent->setDestination(acrossTheArena(agent->transform().position()));
    for (auto _ : state) {
        // Called directly instead of through a whole engine frame, which keeps the rest of the
        // frame out of the measurement.
        navigation.afterRoutines(frameTime);
        for (host::NavAgent* agent : agents) {
            if (!agent->hasPath()) agent->setDestination(acrossTheArena(agent->transform().position()));
        }
    }
    state.counters["onMesh"] = navigation.crowd()->agentCount();
}

}  // namespace

BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavCrowdUpdate)->Arg(6)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
// The same counts as for the bare crowd, so the difference between matching rows shows what the
// module and its objects add.
BENCHMARK(BM_NavigationModuleStep)->Arg(6)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
