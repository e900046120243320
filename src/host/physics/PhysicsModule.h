#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/Vec3.h"
#include "host/core/EngineModule.h"
#include "host/core/Ref.h"
#include "host/physics/world/CharacterMove.h"
#include "host/physics/world/PhysicsId.h"
#include "host/physics/world/PhysicsLayers.h"

namespace host {

class CharacterMover;
class Collider;
class Component;
class PhysicsWorld;
class Rigidbody;

// Where a ray first meets a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

// The scene's physics: at every fixed step (after the physics-step hooks) moving colliders take their objects'
// poses, rigid bodies are simulated and write their poses back, and the contact messages of the step are sent
// (trigger enter / stay / exit, collision enter) to the components of each collider's own object, in a reproducible
// order. Colliders and bodies register themselves while active and enabled; add the module before building a scene.
//
// Details the game can rely on:
// - Within a step, exits are sent first, then enters, stays and collision enters; each list in the order of the
//   colliders' slots, the same in every run. Each contact goes to the first collider's object, then the second's.
// - Only components that override a contact hook are called. A collider disabled, deactivated or removed by a
//   handler gets no further messages of the step, nor is it passed as the other collider.
// - Static colliders take their object's pose, scale and layer when they register and when their shape or
//   switches change; moving ones at every step. Queries see the colliders where the last step (or registration)
//   put them.
// - A collider's body is looked up when it registers and, at the next step, after a Rigidbody or CharacterMover
//   came or went.
// - Loading a scene starts a fresh world with the same layers and gravity: what is kept across the load registers
//   again, so its contacts start anew.
class PhysicsModule : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;

    // The module of the engine running `component`'s scene, or null.
    static PhysicsModule* of(const Component& component);

    PhysicsLayers& layers();
    // Default (0, -9.81, 0).
    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Nearest collider along the ray within maxDistance on the layers in `layerMask`. A ray starting on a surface
    // and entering hits it at distance 0; one starting inside a collider hits it at distance 0 with the normal
    // facing back along the ray (see PhysicsWorld::raycast).
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      uint32_t layerMask = PhysicsLayers::allLayers, bool hitTriggers = true) const;
    // Colliders touching or inside the sphere, on the layers in `layerMask`, in a reproducible order.
    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, uint32_t layerMask = PhysicsLayers::allLayers,
                                             bool hitTriggers = true) const;
    // Whether overlapSphere would find any collider; cheaper where the colliders themselves are not needed.
    bool overlapsSphere(Vec3 centre, float radius, uint32_t layerMask = PhysicsLayers::allLayers,
                        bool hitTriggers = true) const;

    void physicsStep(float fixedDeltaTime) override;
    void sceneBuilt() override;
    void sceneUnloading() override;

    // --- Called by the physics components
    // A collider that became active and enabled, and one that stopped being so (unknown ones are ignored).
    void addCollider(Collider& collider);
    void removeCollider(const Collider& collider);
    // Its shape, trigger or static switch changed.
    void colliderChanged(Collider& collider);
    // A body appeared or went: colliders look for the body they belong to again at the next step.
    void bodiesChanged();
    void addRigidbody(Rigidbody& body);
    void removeRigidbody(const Rigidbody& body);
    // The simulated body of a rigid body, while it has one; a false id otherwise.
    BodyId simulatedBody(const Rigidbody& body) const;
    PhysicsWorld& world();
    const PhysicsWorld& world() const;
    // Moves a registered character mover and its object; nothing while it is not registered.
    std::optional<CharacterMove> moveCharacter(CharacterMover& mover, Vec3 displacement);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
