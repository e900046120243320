/*
 * Keeps colliders registered with the physics module while they are enabled, and has the module
 * read describe() again after a setting changes. It also finds the body a collider belongs to by
 * walking up the object's parents.
 */
#include "host/physics/Collider.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/Rigidbody.h"

namespace host {

namespace {

// A component awaiting destruction no longer counts, but a disabled one still does.
bool isBody(const GameObject& object) {
    return std::ranges::any_of(object.components(), [](const std::unique_ptr<Component>& c) {
        return (c->hookMask() & BodyMark) != 0 && !c->isPendingDestroy();
    });
}

}  // namespace

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), isStatic_(other.isStatic_), center_(other.center_) {}

void Collider::setTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    shapeChanged();
}

void Collider::setCenter(Vec3 center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

void Collider::setStatic(bool isStatic) {
    if (isStatic_ == isStatic) return;
    isStatic_ = isStatic;
    shapeChanged();
}

GameObject* Collider::bodyObject() const {
    for (GameObject* object = &gameObject(); object; object = object->parent()) {
        if (isBody(*object)) return object;
    }
    return nullptr;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    const GameObject* body = bodyObject();
    // Null if the nearest body is, say, a character mover without a Rigidbody, even when a
    // Rigidbody sits higher up.
    return body ? body->getComponent<Rigidbody>() : nullptr;
}

ColliderDesc Collider::describe() const {
    ColliderDesc desc;
    describeShape(desc);
    desc.centre = center_;
    desc.isTrigger = isTrigger_;
    desc.isStatic = isStatic_;
    return desc;
}

void Collider::shapeChanged() {
    // An inactive collider only stores the new value; registration reads the whole description
    // later.
    if (!isActiveAndEnabled()) return;
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->colliderChanged(*this);
}

void Collider::OnEnabled() {
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->addCollider(*this);
}

void Collider::OnDisabled() {
    if (PhysicsModule* module = PhysicsModule::of(*this)) module->removeCollider(*this);
}

// Repeating the removal after OnDisabled() does no harm, since the module ignores colliders it
// does not know.
void Collider::OnDestroyed() { OnDisabled(); }

}  // namespace host
