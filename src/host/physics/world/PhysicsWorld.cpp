#include "host/physics/world/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "host/base/SlotTable.h"
#include "host/physics/world/ColliderRecord.h"
#include "host/physics/world/ContactTracker.h"
#include "host/physics/world/ExplosionPush.h"
#include "host/physics/world/LayerCensus.h"
#include "host/physics/world/PhysicsConversions.h"
#include "host/physics/world/PhysicsDynamics.h"
#include "host/physics/world/PhysicsNarrowphase.h"
#include "host/physics/world/PhysicsTrees.h"

namespace host {

namespace {

constexpr int slideIterations = 4;       // sweeps per character move
constexpr float skinWidth = 0.005f;      // gap a character keeps to what it slides along
constexpr float groundProbe = 0.05f;     // how far below a character ground still counts
constexpr float groundNormalY = 0.7f;    // steepest ground: smallest upward part of its normal
constexpr float leavingSurface = 1e-3f;  // hits whose normal does not face the motion by this much are passed by
constexpr float minMotion = 1e-5f;       // shorter moves are not swept
// A face normal settles a ground probe where it is at least this far from the bounds the probe's hit is held to: far
// more than a swept hit's normal strays from the face it lands on.
constexpr float clearNormal = 0.1f;
// Overlap queries test the moving colliders on the layers asked for one by one, rather than walking the tree,
// while there are at most this many.
constexpr std::size_t listedMoversLimit = 8;

// Whether a ground probe landing on a face with outward normal `face` finds ground, where the face alone settles it:
// the probe's hit counts where it faces up by more than leavingSurface, and is ground above groundNormalY.
std::optional<bool> groundedOnFace(Vec3 face) {
    if (face.y < leavingSurface + clearNormal || std::abs(face.y - groundNormalY) < clearNormal) return std::nullopt;
    return face.y > groundNormalY;
}

bool sharesBody(const ColliderDesc& a, const ColliderDesc& b) { return a.body != 0 && a.body == b.body; }

}  // namespace

class PhysicsWorld::Impl {
public:
    Impl()
        : narrowphase_([this](const btCollisionObject& a, const btCollisionObject& b) {
              return a.hasContactResponse() && b.hasContactResponse() && mayInteract(recordOf(a), recordOf(b));
          }),
          dynamics_(narrowphase_) {
        probe_.setCollisionShape(&probeSphere_);
    }

    ColliderRecord& collider(ColliderId id) { return colliders_[id]; }
    ColliderRecord& bodyCollider(BodyId id) { return colliders_[bodies_[id]]; }
    btRigidBody& rigidBody(BodyId id) { return *bodyCollider(id).rigidBody(); }

    ColliderId addCollider(const ColliderDesc& desc) {
        const ColliderId id = colliders_.insert(ColliderRecord(desc, colliders_.nextIndex()));
        ColliderRecord& record = colliders_[id];
        restartContacts(record);
        attach(record);
        return id;
    }

    void removeCollider(ColliderId id) {
        ColliderRecord& record = colliders_[id];
        detach(record);
        if (record.bodyId) bodies_.erase(record.bodyId);
        colliders_.erase(id);
    }

    bool contains(ColliderId id) const { return colliders_.contains(id); }
    bool contains(BodyId id) const { return bodies_.contains(id); }

    // Takes the collider out of the trees and the simulation, applies `change`, and puts it back where it belongs.
    template <class Change>
    void reattach(ColliderRecord& record, Change&& change) {
        detach(record);
        change();
        attach(record);
    }

    void restartContacts(ColliderRecord& record) { record.contactEpoch = ++lastContactEpoch_; }

    // Brings the tree leaf and the simulation's box of a placed collider up to date.
    void refreshBounds(ColliderRecord& record) {
        refreshLeaf(record);
        if (PhysicsDynamics::holds(record.object())) dynamics_.refreshBounds(record.object());
    }

    BodyId addRigidBody(ColliderId id, float mass, bool kinematic) {
        ColliderRecord& record = colliders_[id];
        assert(!record.rigidBody() && "the collider already has a rigid body");
        reattach(record, [&] { record.makeRigidBody(mass, kinematic); });
        record.bodyId = bodies_.insert(id);
        return record.bodyId;
    }

    void removeRigidBody(BodyId id) {
        ColliderRecord& record = bodyCollider(id);
        reattach(record, [&] { record.dropRigidBody(); });
        record.bodyId = {};
        bodies_.erase(id);
    }

    void stepDynamics(float dt) {
        dynamics_.step(dt);
        bodies_.forEach([this](ColliderId id) {
            ColliderRecord& record = colliders_[id];
            if (record.isDynamicBody() && record.object().isActive()) refreshLeaf(record);
        });
    }

    const ContactEvents& updateContacts() {
        touching_.clear();
        trees_.forEachCandidatePair([&](uint32_t slotA, uint32_t slotB) { addIfTouching(slotA, slotB, touching_); });
        return tracker_.update(touching_, [this](const ContactTracker::Pair& pair) { return drewApart(pair); });
    }

    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                  bool hitTriggers) const {
        const Vec3 end = origin + direction.normalized() * maxDistance;
        if (maxDistance <= 0.0f || end == origin) return std::nullopt;
        std::optional<RayHit> nearest;
        trees_.forEachOnRay(origin, end, treesHolding(layerMask), [&](uint32_t slot) {
            const ColliderRecord& record = colliders_.at(slot);
            if (isQueried(record, layerMask, hitTriggers)) {
                keepNearest(nearest, PhysicsNarrowphase::castRay(record.object(), origin, end), record);
            }
        });
        return nearest;
    }

    std::vector<uint64_t> overlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) {
        std::vector<uint64_t> keys;
        forEachInSphere(centre, radius, layerMask, hitTriggers, [&](const ColliderRecord& record) {
            keys.push_back(record.settings().userData);
            return true;
        });
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    bool overlapsSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) {
        bool found = false;
        forEachInSphere(centre, radius, layerMask, hitTriggers, [&](const ColliderRecord&) {
            found = true;
            return false;
        });
        return found;
    }

    // Where the shape centre of `mover` ends after sliding from `from` by `displacement`.
    Vec3 slide(const ColliderRecord& mover, Vec3 from, Vec3 displacement) {
        Vec3 centre = from;
        Vec3 remaining = displacement;
        for (int sweep = 0; sweep < slideIterations && remaining.length() > minMotion; ++sweep) {
            const std::optional<RayHit> hit = firstObstacle(mover, centre, remaining);
            if (!hit) return centre + remaining;
            const float share = std::max(0.0f, hit->distance - skinWidth) / remaining.length();
            centre += remaining * share;
            const Vec3 left = remaining * (1.0f - share);
            remaining = left - hit->normal * dot(left, hit->normal);
        }
        return centre;
    }

    // Whether solid ground lies just below `mover`. Standing plainly on the inside of a box's face is settled from
    // the face alone, where the face leaves no doubt about the answer.
    bool isGrounded(const ColliderRecord& mover) {
        const Vec3 from = mover.shapeCentre();
        const Vec3 probe{0.0f, -groundProbe, 0.0f};
        gatherObstacles(mover, from, probe);
        if (obstacles_.size() == 1) {
            const std::optional<Vec3> face =
                PhysicsNarrowphase::faceMet(mover.object(), from, probe, obstacles_.front()->object());
            if (const std::optional<bool> settled = face ? groundedOnFace(*face) : std::nullopt) return *settled;
        }
        const std::optional<RayHit> hit = nearestObstacle(mover, from, probe);
        return hit && hit->normal.y > groundNormalY;
    }

    void setLayer(ColliderRecord& record, int layer) {
        if (record.settings().enabled)
            forEachCensusOf(record,
                            [&](LayerCensus& census) { census.remove(record.settings().layer, slotOf(record)); });
        record.setLayer(layer);
        if (record.settings().enabled)
            forEachCensusOf(record, [&](LayerCensus& census) { census.add(layer, slotOf(record)); });
    }

    PhysicsLayers& layers() { return layers_; }
    PhysicsDynamics& dynamics() { return dynamics_; }

private:
    const ColliderRecord& recordOf(const btCollisionObject& object) const {
        return colliders_.at(static_cast<uint32_t>(object.getUserIndex()));
    }

    static uint32_t slotOf(const ColliderRecord& record) {
        return static_cast<uint32_t>(record.object().getUserIndex());
    }

    // Triggers only take part in the simulation as bodies of their own.
    static bool belongsInDynamics(const ColliderRecord& record) {
        return !record.settings().isTrigger || record.rigidBody() != nullptr;
    }

    // Enabled colliders are in the trees and counted by layer; solid ones and bodies also in the simulation.
    void attach(ColliderRecord& record) {
        if (!record.settings().enabled) return;
        trees_.insert(slotOf(record), record.settings().isStatic, record.worldBox());
        forEachCensusOf(record, [&](LayerCensus& census) { census.add(record.settings().layer, slotOf(record)); });
        if (belongsInDynamics(record)) dynamics_.add(record.object());
    }

    void detach(ColliderRecord& record) {
        if (!record.settings().enabled) return;
        trees_.remove(slotOf(record), record.settings().isStatic);
        forEachCensusOf(record, [&](LayerCensus& census) { census.remove(record.settings().layer, slotOf(record)); });
        if (PhysicsDynamics::holds(record.object())) dynamics_.remove(record.object());
    }

    // The layer counts an enabled collider is part of. Whether it blocks characters changes only while it is
    // detached (trigger switch, rigid body added or removed).
    template <class Count>
    void forEachCensusOf(const ColliderRecord& record, Count&& count) {
        if (record.settings().isStatic) {
            count(staticLayers_);
            return;
        }
        count(movingLayers_);
        if (record.blocksCharacters()) count(blockingMovers_);
    }

    // Only the trees that hold a collider on one of the layers in `layerMask`.
    PhysicsTrees::Selection treesHolding(uint32_t layerMask) const {
        return {staticLayers_.anyIn(layerMask), movingLayers_.anyIn(layerMask)};
    }

    // Calls `visit` with each collider the query may find that touches or holds the sphere, until it returns false.
    template <class Visit>
    void forEachInSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers, Visit&& visit) {
        if (radius < 0.0f) return;
        probeSphere_.setUnscaledRadius(radius);
        probe_.getWorldTransform().setOrigin(toBullet(centre));
        bool going = true;
        const auto test = [&](uint32_t slot) {
            if (!going) return;
            const ColliderRecord& record = colliders_.at(slot);
            if (isQueried(record, layerMask, hitTriggers) && narrowphase_.within(probe_, record.object(), 0.0f)) {
                going = visit(record);
            }
        };
        const ColliderBox box = ColliderBox{centre, centre}.grown(radius);
        const bool fewMovers = movingLayers_.countIn(layerMask) <= listedMoversLimit;
        trees_.forEachInBox(box, {staticLayers_.anyIn(layerMask), !fewMovers && movingLayers_.anyIn(layerMask)}, test);
        if (fewMovers) {
            movingLayers_.forEachSlotIn(layerMask, [&](uint32_t slot) {
                if (trees_.movingLeafMeets(slot, box)) test(slot);
            });
        }
    }

    void refreshLeaf(ColliderRecord& record) {
        if (record.settings().enabled) trees_.move(slotOf(record), record.settings().isStatic, record.worldBox());
    }

    // Colliders of one body never meet, and the layer matrix must allow the pair.
    bool mayInteract(const ColliderRecord& a, const ColliderRecord& b) const {
        return !sharesBody(a.settings(), b.settings()) && layers_.collides(a.settings().layer, b.settings().layer);
    }

    // Contacts are reported where at least one collider belongs to a body.
    bool mayReport(const ColliderRecord& a, const ColliderRecord& b) const {
        return (a.settings().body != 0 || b.settings().body != 0) && mayInteract(a, b);
    }

    void addIfTouching(uint32_t slotA, uint32_t slotB, std::vector<ContactTracker::Pair>& touching) {
        if (slotB < slotA) std::swap(slotA, slotB);
        const ColliderRecord& a = colliders_.at(slotA);
        const ColliderRecord& b = colliders_.at(slotB);
        if (!mayReport(a, b) || !narrowphase_.within(a.object(), b.object(), contactOffset)) return;
        touching.push_back(touchingPair(slotA, a, slotB, b));
    }

    static ContactTracker::Pair touchingPair(uint32_t slotA, const ColliderRecord& a, uint32_t slotB,
                                             const ColliderRecord& b) {
        ContactEvent event{a.settings().userData, b.settings().userData, a.settings().isTrigger,
                           b.settings().isTrigger};
        if (event.second < event.first) {
            std::swap(event.first, event.second);
            std::swap(event.firstIsTrigger, event.secondIsTrigger);
        }
        return {slotA, slotB, a.contactEpoch, b.contactEpoch, event};
    }

    bool drewApart(const ContactTracker::Pair& pair) {
        const ColliderRecord* a = colliders_.findAt(pair.slotA);
        const ColliderRecord* b = colliders_.findAt(pair.slotB);
        return a && b && a->contactEpoch == pair.epochA && b->contactEpoch == pair.epochB && mayReport(*a, *b);
    }

    static bool isQueried(const ColliderRecord& record, uint32_t layerMask, bool hitTriggers) {
        return (layerMask & PhysicsLayers::mask(record.settings().layer)) != 0 &&
               (hitTriggers || !record.settings().isTrigger);
    }

    static void keepNearest(std::optional<RayHit>& nearest, std::optional<RayHit> hit, const ColliderRecord& record) {
        if (!hit || (nearest && nearest->distance <= hit->distance)) return;
        hit->userData = record.settings().userData;
        nearest = hit;
    }

    // First solid static collider or solid body met by `mover` swept from `from` by `motion`, facing the motion.
    std::optional<RayHit> firstObstacle(const ColliderRecord& mover, Vec3 from, Vec3 motion) {
        gatherObstacles(mover, from, motion);
        return nearestObstacle(mover, from, motion);
    }

    // Puts the solid static colliders and solid bodies whose boxes meet the box `mover` sweeps through (grown by the
    // skin width, far more than a sweep's hits can lie off the shapes) in obstacles_: statics first, in the order of
    // the static tree.
    void gatherObstacles(const ColliderRecord& mover, Vec3 from, Vec3 motion) {
        const ColliderBox swept = mover.worldBox().moved(from - mover.shapeCentre()).sweptBy(motion).grown(skinWidth);
        const uint32_t met = layers_.collisionMask(mover.settings().layer);
        obstacles_.clear();
        const auto gather = [&](uint32_t slot) {
            const ColliderRecord& other = colliders_.at(slot);
            if (&other != &mover && other.blocksCharacters() && mayInteract(mover, other)) obstacles_.push_back(&other);
        };
        if (staticLayers_.anyIn(met)) trees_.forEachStaticMeeting(swept, slotOf(mover), gather);
        if (blockingMovers_.anyIn(met)) trees_.forEachInBox(swept, {false, true}, gather);
    }

    // The nearest of the gathered obstacles that `mover` swept from `from` by `motion` meets, facing the motion.
    std::optional<RayHit> nearestObstacle(const ColliderRecord& mover, Vec3 from, Vec3 motion) const {
        const Vec3 direction = motion.normalized();
        std::optional<RayHit> first;
        for (const ColliderRecord* other : obstacles_) {
            std::optional<RayHit> hit = PhysicsNarrowphase::castShape(mover.object(), from, motion, other->object());
            if (hit && dot(hit->normal, direction) < -leavingSurface) keepNearest(first, hit, *other);
        }
        return first;
    }

    PhysicsLayers layers_;
    PhysicsNarrowphase narrowphase_;                   // exact pair tests; its dispatcher serves the dynamics
    SlotTable<ColliderRecord, ColliderId> colliders_;  // outlives the dynamics world that holds their objects
    SlotTable<ColliderId, BodyId> bodies_;             // the collider of each rigid body
    PhysicsTrees trees_{contactOffset};                // static and moving trees over enabled colliders
    PhysicsDynamics dynamics_;                         // the rigid-body simulation
    ContactTracker tracker_;                           // last step's pairs and this step's messages
    std::vector<ContactTracker::Pair> touching_;       // this step's pairs while they are gathered
    LayerCensus staticLayers_;                         // enabled static colliders
    LayerCensus movingLayers_;                         // enabled moving colliders
    LayerCensus blockingMovers_;                       // enabled moving colliders that block characters
    uint64_t lastContactEpoch_ = 0;                    // source of fresh contact epochs
    std::vector<const ColliderRecord*> obstacles_;     // what a character sweep may meet, while it is swept
    btSphereShape probeSphere_{0.0f};                  // the sphere of overlap queries, sized for each
    btCollisionObject probe_;                          // holds probeSphere_, unturned, placed for each query
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsLayers& PhysicsWorld::layers() { return impl_->layers(); }

const PhysicsLayers& PhysicsWorld::layers() const { return impl_->layers(); }

ColliderId PhysicsWorld::addCollider(const ColliderDesc& desc) {
    assert(PhysicsLayers::isValid(desc.layer) && "physics layer index out of range");
    return impl_->addCollider(desc);
}

void PhysicsWorld::removeCollider(ColliderId id) { impl_->removeCollider(id); }

bool PhysicsWorld::contains(ColliderId id) const { return impl_->contains(id); }

void PhysicsWorld::setPose(ColliderId id, Vec3 position, Quat rotation, Vec3 scale) {
    ColliderRecord& record = impl_->collider(id);
    if (scale == record.settings().scale) {
        record.setPose(position, rotation, scale);
        impl_->refreshBounds(record);
    } else {
        impl_->reattach(record, [&] { record.setPose(position, rotation, scale); });
    }
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    ColliderRecord& record = impl_->collider(id);
    if (record.settings().enabled == enabled) return;
    impl_->reattach(record, [&] { record.setEnabled(enabled); });
    impl_->restartContacts(record);
}

void PhysicsWorld::setTrigger(ColliderId id, bool isTrigger) {
    ColliderRecord& record = impl_->collider(id);
    if (record.settings().isTrigger == isTrigger) return;
    impl_->reattach(record, [&] { record.setTrigger(isTrigger); });
    impl_->restartContacts(record);
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    assert(PhysicsLayers::isValid(layer) && "physics layer index out of range");
    impl_->setLayer(impl_->collider(id), layer);
}

void PhysicsWorld::setBoxSize(ColliderId id, Vec3 halfExtents) {
    ColliderRecord& record = impl_->collider(id);
    impl_->reattach(record, [&] { record.setBoxSize(halfExtents); });
}

void PhysicsWorld::setShape(ColliderId id, const ColliderDesc& shape) {
    ColliderRecord& record = impl_->collider(id);
    impl_->reattach(record, [&] { record.setShape(shape); });
}

void PhysicsWorld::setBody(ColliderId id, uint32_t body) { impl_->collider(id).setBody(body); }

const ContactEvents& PhysicsWorld::updateContacts() { return impl_->updateContacts(); }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) const {
    return impl_->raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<uint64_t> PhysicsWorld::overlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                                  bool hitTriggers) const {
    return impl_->overlapSphere(centre, radius, layerMask, hitTriggers);
}

bool PhysicsWorld::overlapsSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) const {
    return impl_->overlapsSphere(centre, radius, layerMask, hitTriggers);
}

CharacterMove PhysicsWorld::moveCharacter(ColliderId id, Vec3 displacement) {
    ColliderRecord& mover = impl_->collider(id);
    const Vec3 centreOffset = mover.shapeCentre() - mover.position();
    const Vec3 centre = impl_->slide(mover, mover.shapeCentre(), displacement);
    setPose(id, centre - centreOffset, mover.rotation(), mover.settings().scale);
    return {mover.position(), impl_->isGrounded(mover)};
}

BodyId PhysicsWorld::addRigidBody(ColliderId collider, float mass, bool kinematic) {
    return impl_->addRigidBody(collider, mass, kinematic);
}

void PhysicsWorld::removeRigidBody(BodyId id) { impl_->removeRigidBody(id); }

bool PhysicsWorld::contains(BodyId id) const { return impl_->contains(id); }

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
    ColliderRecord& record = impl_->bodyCollider(id);
    impl_->reattach(record, [&] { record.setKinematic(kinematic); });
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
    btRigidBody& body = impl_->rigidBody(id);
    const int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(useGravity ? toBullet(gravity()) : btVector3(0.0f, 0.0f, 0.0f));
}

Vec3 PhysicsWorld::velocity(BodyId id) const { return fromBullet(impl_->rigidBody(id).getLinearVelocity()); }

void PhysicsWorld::setVelocity(BodyId id, Vec3 velocity) {
    btRigidBody& body = impl_->rigidBody(id);
    body.setLinearVelocity(toBullet(velocity));
    body.activate(true);
}

void PhysicsWorld::addVelocityChange(BodyId id, Vec3 change) { setVelocity(id, velocity(id) + change); }

Vec3 PhysicsWorld::angularVelocity(BodyId id) const { return fromBullet(impl_->rigidBody(id).getAngularVelocity()); }

void PhysicsWorld::setAngularVelocity(BodyId id, Vec3 radiansPerSecond) {
    btRigidBody& body = impl_->rigidBody(id);
    body.setAngularVelocity(toBullet(radiansPerSecond));
    body.activate(true);
}

void PhysicsWorld::addExplosionForce(BodyId id, float force, Vec3 centre, float radius, float upwardsModifier) {
    btRigidBody& body = impl_->rigidBody(id);
    const Vec3 push = explosionPush(fromBullet(body.getCenterOfMassPosition()), force, centre, radius, upwardsModifier);
    if (push == Vec3::zero()) return;
    body.applyCentralImpulse(toBullet(push));
    body.activate(true);
}

void PhysicsWorld::setGravity(Vec3 gravity) { impl_->dynamics().setGravity(gravity); }

Vec3 PhysicsWorld::gravity() const { return impl_->dynamics().gravity(); }

void PhysicsWorld::stepDynamics(float dt) { impl_->stepDynamics(dt); }

BodyPose PhysicsWorld::bodyPose(BodyId id) const {
    const ColliderRecord& record = impl_->bodyCollider(id);
    return {record.position(), record.rotation()};
}

}  // namespace host
