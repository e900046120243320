/*
 * Builds a Bullet shape from a collider's settings and keeps shape, collision object and flags in
 * step as pose, sizes or body kind change. Edits of size or scale write settings_ first and
 * rebuild the shape from it; changes of trigger or body kind end in applyCollisionFlags. Turning
 * into a rigid body or back replaces the collision object, so pointers to the old one go stale.
 * Bullet's transform holds the shape's centre, from which position() works back to the object's
 * origin.
 */
#include "host/physics/world/ColliderRecord.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "host/physics/world/PhysicsConversions.h"

namespace host {

namespace {

// Bullet rounds box corners by the collision margin; thin boxes get a margin of at most this share of their
// thinnest half extent so that the rounding stays inside the box.
constexpr float boxMarginShare = 0.1f;

Vec3 absolute(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

std::unique_ptr<btCollisionShape> makeBox(Vec3 halfExtents) {
    auto box = std::make_unique<btBoxShape>(toBullet(halfExtents));
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // With a thinnest half extent of 0.1 the margin is at most 0.01. Bullet's box takes the margin
    // out of its inner extents, so the outer size stays the same.
    box->setMargin(std::min(box->getMargin(), thinnest * boxMarginShare));
    return box;
}

// Bullet wants the distance between the cap centres, not the whole length: radius 0.5 and height 2
// give 1. A height below two radii gives 0, which is a sphere.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height) {
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

// The shape of `desc` at its scale.
std::unique_ptr<btCollisionShape> makeShape(const ColliderDesc& desc) {
    // Mirroring scales are negative, but sizes need magnitudes; scaledCentre keeps the sign, so
    // the offset does flip.
    const Vec3 scale = absolute(desc.scale);
    switch (desc.shape) {
        case ColliderShape::Box: return makeBox(scaled(absolute(desc.halfExtents), scale));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(desc.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Capsule:
            return makeCapsule(desc.radius * std::max(scale.x, scale.z), desc.height * scale.y);
    }
    assert(false && "unknown collider shape");
    return nullptr;
}

}  // namespace

ColliderRecord::ColliderRecord(const ColliderDesc& desc, uint32_t slot)
    : settings_(desc), shape_(makeShape(desc)), object_(std::make_unique<btCollisionObject>()) {
    object_->setCollisionShape(shape_.get());
    object_->setUserIndex(static_cast<int>(slot));
    // The scale already equals the one in settings_, so this only places the object and does not
    // build the shape twice.
    setPose(desc.position, desc.rotation, desc.scale);
    applyCollisionFlags();
}

ColliderRecord::~ColliderRecord() = default;
// Moving a record leaves the shape and object at their heap addresses, so the object's raw pointer
// to its shape stays valid.
ColliderRecord::ColliderRecord(ColliderRecord&&) noexcept = default;
ColliderRecord& ColliderRecord::operator=(ColliderRecord&&) noexcept = default;

btRigidBody* ColliderRecord::rigidBody() const { return btRigidBody::upcast(object_.get()); }

bool ColliderRecord::isDynamicBody() const { return rigidBody() != nullptr && !kinematic_; }

bool ColliderRecord::blocksCharacters() const {
    return !settings_.isTrigger && (settings_.isStatic || rigidBody() != nullptr);
}

void ColliderRecord::setPose(Vec3 position, Quat rotation, Vec3 scale) {
    // The new scale must be stored before the placement below, because scaledCentre reads it: a
    // centre of (0, 1, 0) at scale 2 lies 2 units from the origin.
    if (!(scale == settings_.scale)) {
        settings_.scale = scale;
        rebuildShape();
    }
    const btTransform placed = toBullet(position + rotation * scaledCentre(), rotation);
    if (isDynamicBody()) {
        rigidBody()->setCenterOfMassTransform(placed);
        // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
        rigidBody()->activate(true);
    } else {
        object_->setWorldTransform(placed);
    }
}

// Undoes the offset added by setPose, so it is right only while settings_ holds the centre and
// scale the transform was placed with.
Vec3 ColliderRecord::position() const { return shapeCentre() - rotation() * scaledCentre(); }

Quat ColliderRecord::rotation() const { return fromBullet(object_->getWorldTransform().getRotation()); }

Vec3 ColliderRecord::shapeCentre() const { return fromBullet(object_->getWorldTransform().getOrigin()); }

ColliderBox ColliderRecord::worldBox() const {
    btVector3 min, max;
    shape_->getAabb(object_->getWorldTransform(), min, max);
    return {fromBullet(min), fromBullet(max)};
}

void ColliderRecord::setBoxSize(Vec3 halfExtents) {
    assert(settings_.shape == ColliderShape::Box && "setBoxSize needs a box collider");
    settings_.halfExtents = halfExtents;
    rebuildShape();
}

void ColliderRecord::setShape(const ColliderDesc& shape) {
    // Read the pose before the centre changes. For an unrotated object at the origin whose centre
    // goes from 0 to (0, 1, 0), reading it afterwards would give (0, -1, 0).
    const Vec3 placed = position();
    const Quat turned = rotation();
    settings_.shape = shape.shape;
    settings_.halfExtents = shape.halfExtents;
    settings_.radius = shape.radius;
    settings_.height = shape.height;
    settings_.centre = shape.centre;
    rebuildShape();
    setPose(placed, turned, settings_.scale);
}

void ColliderRecord::setTrigger(bool isTrigger) {
    settings_.isTrigger = isTrigger;
    applyCollisionFlags();
}

void ColliderRecord::makeRigidBody(float mass, bool kinematic) {
    assert(!settings_.isStatic && "a static collider cannot become a rigid body");
    assert((kinematic || mass > 0.0f) && "a dynamic body needs a positive mass");
    mass_ = mass;
    kinematic_ = kinematic;
    // The body starts massless and gets its mass only once it has the old transform, since its
    // world inertia depends on the rotation. Without a motion state, its pose lives in its own
    // transform alone.
    replaceObject(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape_.get())));
    applyMassProperties();
}

void ColliderRecord::dropRigidBody() {
    auto plain = std::make_unique<btCollisionObject>();
    // The plain object shares the existing shape, while the body's velocities are lost with the
    // body.
    plain->setCollisionShape(shape_.get());
    replaceObject(std::move(plain));
    mass_ = 0.0f;
    kinematic_ = false;
    applyCollisionFlags();
}

void ColliderRecord::setKinematic(bool kinematic) {
    assert(rigidBody() && "only a rigid body can switch between kinematic and dynamic");
    assert((kinematic || mass_ > 0.0f) && "a dynamic body needs a positive mass");
    // mass_ is kept while kinematic, so that switching back restores it.
    kinematic_ = kinematic;
    applyMassProperties();
}

Vec3 ColliderRecord::scaledCentre() const { return scaled(settings_.centre, settings_.scale); }

void ColliderRecord::rebuildShape() {
    std::unique_ptr<btCollisionShape> rebuilt = makeShape(settings_);
    // Point the object at the new shape before the assignment below frees the old one.
    object_->setCollisionShape(rebuilt.get());
    shape_ = std::move(rebuilt);
    // Inertia depends on the shape, so a body needs it worked out again.
    if (rigidBody()) applyMassProperties();
}

void ColliderRecord::applyCollisionFlags() {
    constexpr int managed = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Flags outside the managed three are left as Bullet set them.
    int flags = object_->getCollisionFlags() & ~managed;
    if (settings_.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (settings_.isStatic) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else if (!isDynamicBody()) {
        // Besides kinematic bodies, this covers plain objects that are not static.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    object_->setCollisionFlags(flags);
    // Static objects sleep so that the dynamics step skips them; moved ones are refreshed by the world.
    if (settings_.isStatic) {
        object_->forceActivationState(ISLAND_SLEEPING);
    } else if (isDynamicBody()) {
        // Forced, because setActivationState refuses to leave DISABLE_DEACTIVATION and a body that
        // was kinematic could then never sleep.
        object_->forceActivationState(ACTIVE_TAG);
    } else {
        object_->forceActivationState(DISABLE_DEACTIVATION);
    }
}

void ColliderRecord::applyMassProperties() {
    btRigidBody& body = *rigidBody();
    // Bullet takes mass 0 as immovable, which keeps forces and contacts from moving a kinematic
    // body.
    const float mass = kinematic_ ? 0.0f : mass_;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f) shape_->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    applyCollisionFlags();  // setMassProps marks a massless body static
}

void ColliderRecord::replaceObject(std::unique_ptr<btCollisionObject> replacement) {
    replacement->setWorldTransform(object_->getWorldTransform());
    // A new object's interpolation transform is the identity; left so, a kinematic body would seem
    // to have jumped from the world origin and get a huge velocity.
    replacement->setInterpolationWorldTransform(object_->getWorldTransform());
    replacement->setUserIndex(object_->getUserIndex());
    object_ = std::move(replacement);
}

}  // namespace host
