#pragma once
#include "NavTestArena.h"
#include "host/core/Engine.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavMeshSource.h"
#include "host/navigation/NavigationModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

// Scene-level navigation tests: the arena of NavTestArena.h made of NavMeshSource objects, agents on objects.
namespace navtest {

constexpr float frameTime = 1.0f / 64.0f;
constexpr Vec3 start{0.0f, 0.0f, -10.0f};
constexpr Vec3 goal{0.0f, 0.0f, 10.0f};

// Distance in the ground plane from `point` to the footprint of `box` (rotated about y only); 0 over it.
inline float footprintDistance(Vec3 point, const Box& box) {
    const Vec3 local = box.rotation.inverse() * (point - box.center);
    return std::hypot(std::max(std::abs(local.x) - box.halfExtents.x, 0.0f),
                      std::max(std::abs(local.z) - box.halfExtents.z, 0.0f));
}

// An object whose box is `box`, marked as ground or obstacle.
inline host::GameObject& sourceObject(host::Scene& scene, std::string name, const Box& box,
                                      host::NavMeshSource::Kind kind, host::GameObject* parent = nullptr) {
    host::GameObject& object = scene.createObject(std::move(name), parent);
    object.transform().setPosition(box.center);
    object.transform().setRotation(box.rotation);
    object.transform().setLocalScale(box.halfExtents * 2.0f);
    object.addComponent<host::NavMeshSource>().kind = kind;
    return object;
}

inline void addFloor(host::Scene& scene) { sourceObject(scene, "floor", floorBox, host::NavMeshSource::Kind::Ground); }

inline void addFloorAndWall(host::Scene& scene) {
    addFloor(scene);
    sourceObject(scene, "wall", wallBox, host::NavMeshSource::Kind::Obstacle);
}

// An object with a quick agent (speed 5, acceleration 20).
inline host::NavAgent& agentObject(host::Scene& scene, std::string name, Vec3 position,
                                   host::GameObject* parent = nullptr) {
    host::GameObject& object = scene.createObject(std::move(name), parent);
    object.transform().setPosition(position);
    host::NavAgent& agent = object.addComponent<host::NavAgent>();
    agent.speed = 5.0f;
    agent.acceleration = 20.0f;
    return agent;
}

// Notes where its object stands during the update and the late update of each frame.
class PositionRecorder : public host::ComponentOf<PositionRecorder> {
public:
    Vec3 atUpdate;
    Vec3 atLateUpdate;
    void OnUpdate() override { atUpdate = transform().position(); }
    void OnLateUpdate() override { atLateUpdate = transform().position(); }
};

// An engine with the navigation module; scenes are loaded through the registry, so the mesh is built by sceneBuilt.
struct NavScene {
    NavScene() : navigation(engine.addModule(std::make_unique<host::NavigationModule>(engine))) {
        engine.setFixedFrameTime(frameTime);
    }

    void load(host::SceneRegistry::Builder build) {
        const int index = engine.activeSceneIndex() + 1;
        engine.scenes().add(index, std::move(build));
        engine.loadSceneNow(index);
    }

    host::NavAgent& agentNamed(const char* name) {
        host::GameObject* object = engine.scene().find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->getComponent<host::NavAgent>();
    }

    int crowdSize() const { return navigation.crowd() ? navigation.crowd()->agentCount() : 0; }

    // Runs frames while the agent has a path, for at most `seconds`.
    void walk(const host::NavAgent& agent, float seconds = 30.0f) {
        for (float t = 0.0f; t < seconds && agent.hasPath(); t += frameTime) engine.runFrame();
    }

    host::Scene& scene() { return engine.scene(); }

    host::Engine engine;
    host::NavigationModule& navigation;
};

}  // namespace navtest
