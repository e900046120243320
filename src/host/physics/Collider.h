#pragma once
#include <cstdint>

#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/physics/world/ColliderDesc.h"

namespace host {

class Rigidbody;

// Base of the colliders: a shape on its object, sized by the object's scale, that takes part in the scene's physics
// while it is active and enabled (the enabled switch is the component's own). It belongs to the nearest body at or
// above its object (a component marked by BodyMarker: rigid body, character mover, navigation agent); two colliders of
// one body never touch, and a pair where neither has a body is not reported. Contact messages go to the components of
// its own object. The physics layer is the object's layer (GameObject::layer()).
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in local units.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    // A static collider never moves once the scene is built (ground, walls, obstacles); it lives in the static tree.
    bool isStatic() const { return isStatic_; }
    void setStatic(bool isStatic);

    // The rigid body this collider belongs to, if its body is one.
    Ref<Rigidbody> attachedRigidbody() const;
    // The object of the body this collider belongs to: the nearest at or above its own object with a component
    // marked as a body (see BodyMarker); null when it has none.
    GameObject* bodyObject() const;

    // What the physics world needs to know of this collider's shape and switches (pose, layer and body aside).
    ColliderDesc describe() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Tells the physics module that the shape changed.
    void shapeChanged();
    // Fills the shape kind and sizes of `desc`.
    virtual void describeShape(ColliderDesc& desc) const = 0;

private:
    bool isTrigger_ = false;
    bool isStatic_ = false;
    Vec3 center_{};
};

}  // namespace host
