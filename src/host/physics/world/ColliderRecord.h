#pragma once
#include <cstdint>
#include <memory>

#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/physics/world/ColliderBox.h"
#include "host/physics/world/ColliderDesc.h"
#include "host/physics/world/PhysicsId.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace host {

// One collider of the physics world: its settings, its Bullet shape and collision object (a rigid body while it is
// simulated), and the world's bookkeeping for it. The live pose is the object's transform; the pose fields of
// settings() keep only the scale current.
class ColliderRecord {
public:
    // `slot` is the collider's slot in the world, stored on the object for Bullet callbacks.
    ColliderRecord(const ColliderDesc& desc, uint32_t slot);
    ~ColliderRecord();
    ColliderRecord(ColliderRecord&&) noexcept;
    ColliderRecord& operator=(ColliderRecord&&) noexcept;

    const ColliderDesc& settings() const { return settings_; }
    btCollisionObject& object() const { return *object_; }
    // The simulated body, or null.
    btRigidBody* rigidBody() const;
    bool isDynamicBody() const;
    // Solid static colliders and solid bodies are what characters slide along.
    bool blocksCharacters() const;

    // Places the object; a new scale rebuilds the shape.
    void setPose(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 position() const;
    Quat rotation() const;
    // World position of the shape's centre (the object's position plus the scaled, rotated centre offset).
    Vec3 shapeCentre() const;
    ColliderBox worldBox() const;

    void setBoxSize(Vec3 halfExtents);
    // Takes the shape kind, sizes and centre of `shape`; the object stays where it is.
    void setShape(const ColliderDesc& shape);
    void setBody(uint32_t body) { settings_.body = body; }
    void setTrigger(bool isTrigger);
    void setEnabled(bool enabled) { settings_.enabled = enabled; }
    void setLayer(int layer) { settings_.layer = layer; }

    // Turns the collision object into a rigid body and back; the caller takes it out of the dynamics world first.
    void makeRigidBody(float mass, bool kinematic);
    void dropRigidBody();
    void setKinematic(bool kinematic);

    uint64_t contactEpoch = 0;  // renewed whenever its contacts restart (added, enabled, disabled, trigger switched)
    BodyId bodyId;              // its rigid body entry while simulated

private:
    Vec3 scaledCentre() const;
    void rebuildShape();
    void applyCollisionFlags();
    void applyMassProperties();
    // Replaces the collision object by `replacement`, keeping transform, slot and flags.
    void replaceObject(std::unique_ptr<btCollisionObject> replacement);

    ColliderDesc settings_;                      // as last set by the caller
    float mass_ = 0.0f;                          // mass of the rigid body when dynamic
    bool kinematic_ = false;                     // rigid body follows setPose instead of the simulation
    std::unique_ptr<btCollisionShape> shape_;    // sized for the current scale
    std::unique_ptr<btCollisionObject> object_;  // plain object, or btRigidBody while simulated
};

}  // namespace host
