#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/physics/world/BodyPose.h"
#include "host/physics/world/CharacterMove.h"
#include "host/physics/world/ColliderDesc.h"
#include "host/physics/world/ContactEvents.h"
#include "host/physics/world/PhysicsId.h"
#include "host/physics/world/PhysicsLayers.h"
#include "host/physics/world/RayHit.h"

namespace host {

// The physics of one scene, on Bullet: colliders, contact messages, queries, a character mover and rigid bodies.
//
// Static colliders live in a tree of their own, built as they are added and left alone afterwards; moving colliders
// live in a dynamic tree, and contacts come from querying both trees, then Bullet's narrowphase on the candidates.
// Shapes closer than `contactOffset` count as touching.
//
// Handles are checked: using a removed collider or body is a programming error caught by an assertion.
class PhysicsWorld {
public:
    static constexpr float contactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Layer names and collision matrix; changes apply from the next step and query on. A pair the matrix no longer
    // allows ends silently.
    PhysicsLayers& layers();
    const PhysicsLayers& layers() const;

    // --- Colliders
    ColliderId addCollider(const ColliderDesc& desc);
    // Removes the collider (and its rigid body); its contacts end without exit messages.
    void removeCollider(ColliderId id);
    bool contains(ColliderId id) const;
    // Places the collider's object; a new scale resizes the shape. A dynamic body is teleported and keeps its velocity.
    void setPose(ColliderId id, Vec3 position, Quat rotation, Vec3 scale);
    // Disabling ends the collider's contacts silently; enabling again starts them afresh.
    void setEnabled(ColliderId id, bool enabled);
    // Switching restarts the collider's contacts (silently ended, entered again under the new kind).
    void setTrigger(ColliderId id, bool isTrigger);
    void setLayer(ColliderId id, int layer);
    void setBoxSize(ColliderId id, Vec3 halfExtents);
    // Takes the shape kind, sizes and centre of `shape`, keeping the collider's object where it is and its contacts.
    void setShape(ColliderId id, const ColliderDesc& shape);
    // Moves the collider to another body (0 = none); pairs that become one body's end silently.
    void setBody(ColliderId id, uint32_t body);

    // --- Contacts: call once per physics step, after stepDynamics. The result lives until the next call.
    const ContactEvents& updateContacts();

    // --- Queries (disabled colliders are never found)
    // Nearest collider along the ray within maxDistance whose layer is in layerMask, found exactly: a ray starting
    // on a surface, or just off it, and entering finds it at that distance (0 on it). A ray starting inside a
    // collider meets it at once: distance 0, the point is the origin and the normal faces back along the ray;
    // unless it leaves the collider within 0.001 units, which counts as starting on the surface going away (no hit).
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                  bool hitTriggers) const;
    // Keys of the colliders touching or inside the sphere, sorted.
    std::vector<uint64_t> overlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) const;
    // Whether overlapSphere would find any collider; stops looking at the first.
    bool overlapsSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) const;

    // --- Character mover
    // Moves the collider by `displacement`, sliding along solid static colliders and solid rigid bodies, and places
    // it there.
    CharacterMove moveCharacter(ColliderId collider, Vec3 displacement);

    // --- Rigid bodies
    // Simulates the (non-static) collider as a body; a kinematic body follows setPose and pushes dynamic ones.
    BodyId addRigidBody(ColliderId collider, float mass, bool kinematic);
    void removeRigidBody(BodyId id);
    bool contains(BodyId id) const;
    void setKinematic(BodyId id, bool kinematic);
    // A body that does not use gravity floats; it keeps doing so when the gravity changes.
    void setUseGravity(BodyId id, bool useGravity);
    Vec3 velocity(BodyId id) const;
    void setVelocity(BodyId id, Vec3 velocity);
    void addVelocityChange(BodyId id, Vec3 change);
    // Radians per second about each world axis.
    Vec3 angularVelocity(BodyId id) const;
    void setAngularVelocity(BodyId id, Vec3 radiansPerSecond);
    // Impulse of `force` x (1 - distance / radius) pushing the body away from `centre`; nothing beyond the radius
    // (a radius <= 0 reaches everywhere at full force). The push is aimed as if from `upwardsModifier` below the
    // centre, so a positive modifier lifts. The distance is measured to the body's centre of mass.
    void addExplosionForce(BodyId id, float force, Vec3 centre, float radius, float upwardsModifier);
    void setGravity(Vec3 gravity);
    Vec3 gravity() const;
    // One fixed step of the simulation (normally 0.02 s).
    void stepDynamics(float dt);
    BodyPose bodyPose(BodyId id) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
