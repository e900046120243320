#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/Vec3.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SharedFields.h"
#include "host/physics/PhysicsModule.h"

namespace propstest {

constexpr float frameTime = 1.0f / 50;  // one physics step per frame
constexpr int chestLayer = 15;

// An engine for the arena's props and pickups: fixed frames, an inactive holder for templates and look-ups of the
// copies made at the scene root. With physics, the layer "Chest" is named and gravity is off.
struct PropsScene {
    explicit PropsScene(bool withPhysics = false) {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        if (withPhysics) {
            physics = &engine.addModule(std::make_unique<host::PhysicsModule>());
            physics->layers().setName(chestLayer, "Chest");
            physics->setGravity(Vec3::zero());
        }
        templates = &scene().createObject("templates");
        templates->setActive(false);
    }

    host::Scene& scene() { return engine.scene(); }

    host::GameObject& object(const std::string& name, Vec3 position = {}, host::GameObject* parent = nullptr) {
        host::GameObject& created = scene().createObject(name, parent);
        created.transform().setPosition(position);
        return created;
    }
    host::GameObject& templateObject(const std::string& name) { return scene().createObject(name, templates); }

    // Objects at the scene root with this name that are not being removed (copies of templates land there).
    std::vector<host::GameObject*> roots(const std::string& name) {
        std::vector<host::GameObject*> found;
        for (const auto& root : scene().roots())
            if (root->name() == name && !root->isPendingDestroy()) found.push_back(root.get());
        return found;
    }
    int count(const std::string& name) { return static_cast<int>(roots(name).size()); }

    host::Engine engine;
    host::PhysicsModule* physics = nullptr;
    host::GameObject* templates = nullptr;
};

}  // namespace propstest
