#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMover.h"
#include "host/physics/Collider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"

namespace physicstest {

// Writes every contact message its object receives to a shared log, as "<object> <kind> <other object>".
class ContactLog : public host::ComponentOf<ContactLog> {
public:
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(host::Collider& other) override { write("enter", other); }
    void OnTriggerStay(host::Collider& other) override { write("stay", other); }
    void OnTriggerExit(host::Collider& other) override { write("exit", other); }
    void OnCollisionEnter(host::Collider& other) override { write("collide", other); }

private:
    void write(const char* kind, const host::Collider& other) {
        log->push_back(gameObject().name() + ' ' + kind + ' ' + other.gameObject().name());
    }
};

// An engine with a physics module, stepping one physics step per frame, and helpers for small scenes.
struct PhysicsScene {
    PhysicsScene() {
        engine.setFixedFrameTime(0.02f);
        physics = &engine.addModule(std::make_unique<host::PhysicsModule>());
    }

    host::Scene& scene() { return engine.scene(); }

    host::GameObject& object(const std::string& name, Vec3 position, host::GameObject* parent = nullptr) {
        host::GameObject& created = scene().createObject(name, parent);
        created.transform().setPosition(position);
        return created;
    }

    // An object whose contact messages go to `messages`.
    host::GameObject& logged(const std::string& name, Vec3 position, host::GameObject* parent = nullptr) {
        host::GameObject& created = object(name, position, parent);
        created.addComponent<ContactLog>().log = &messages;
        return created;
    }

    // A static unit box (ground, wall, obstacle) with a contact log.
    host::BoxCollider& staticBox(const std::string& name, Vec3 position, Vec3 size = Vec3::one()) {
        host::GameObject& box = logged(name, position);
        auto& collider = box.addComponent<host::BoxCollider>();
        collider.setSize(size);
        collider.setStatic(true);
        return collider;
    }

    // A trigger sphere of radius 0.5 on a kinematic rigid body, with a contact log.
    host::GameObject& kinematicTrigger(const std::string& name, Vec3 position) {
        host::GameObject& ball = logged(name, position);
        ball.addComponent<host::Rigidbody>().setKinematic(true);
        ball.addComponent<host::SphereCollider>().setTrigger(true);
        return ball;
    }

    // Runs one frame (one physics step) and returns the messages it sent, in the order they were sent.
    std::vector<std::string> stepInOrder() {
        messages.clear();
        engine.runFrame();
        return messages;
    }

    // The same, sorted: which messages a step sends, where the order among them does not matter.
    std::vector<std::string> step() {
        std::vector<std::string> sent = stepInOrder();
        std::sort(sent.begin(), sent.end());
        return sent;
    }

    host::Engine engine;
    host::PhysicsModule* physics = nullptr;
    std::vector<std::string> messages;
};

}  // namespace physicstest
