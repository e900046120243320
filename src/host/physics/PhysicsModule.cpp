#include "host/physics/PhysicsModule.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/Quat.h"
#include "host/base/SlotTable.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/CharacterMover.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/world/PhysicsWorld.h"

namespace host {

namespace {

// A dynamic body needs some mass; lighter settings are raised to this.
constexpr float minimumMass = 1e-3f;

// Where an object stands, as last given to the world or read back from it.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    bool operator==(const Placement&) const = default;
};

Placement placementOf(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// Key of the body a collider belongs to: its body object's handle slot + 1; 0 for none.
uint32_t bodyKeyOf(const Collider& collider) {
    const GameObject* body = collider.bodyObject();
    return body ? body->handle().index + 1 : 0;
}

// A registered collider's place in the module's tables.
using EntryId = SlotId<struct ColliderEntryTag>;

// The world's userData for a registered collider: slot, table and generation, so that sorting by it orders by slot.
uint64_t keyOf(EntryId id, bool isStatic) {
    return (uint64_t{id.index} << 33) | (uint64_t{isStatic} << 32) | id.generation;
}
EntryId entryIdOf(uint64_t key) { return {static_cast<uint32_t>(key >> 33), static_cast<uint32_t>(key)}; }
bool isStaticKey(uint64_t key) { return ((key >> 32) & 1u) != 0; }

using ContactMessage = void (Component::*)(Collider&);

}  // namespace

class PhysicsModule::Impl {
public:
    Impl() : world_(std::make_unique<PhysicsWorld>()) {}

    PhysicsWorld& world() { return *world_; }
    const PhysicsWorld& world() const { return *world_; }

    // --- Colliders

    void addCollider(Collider& collider) {
        if (keys_.contains(collider.handle())) return;
        ColliderDesc desc = collider.describe();
        const Placement placed = placementOf(collider.transform());
        const uint64_t key = keyOf(table(desc.isStatic).insert(Entry{collider, {}, 0, 0, placed, {}}), desc.isStatic);
        Entry& entry = *find(key);
        desc.layer = entry.layer = collider.gameObject().layer();
        desc.body = entry.body = bodyKeyOf(collider);
        desc.userData = key;
        desc.position = placed.position;
        desc.rotation = placed.rotation;
        desc.scale = placed.scale;
        entry.id = world_->addCollider(desc);
        keys_.emplace(collider.handle(), key);
        if (!desc.isStatic) simulateRigidbodyOf(collider.gameObject());
    }

    void removeCollider(const Collider& collider) {
        const auto found = keys_.find(collider.handle());
        if (found == keys_.end()) return;
        const uint64_t key = found->second;
        keys_.erase(found);
        drop(key);
        simulateRigidbodyOf(collider.gameObject());
    }

    void colliderChanged(Collider& collider) {
        const auto found = keys_.find(collider.handle());
        if (found == keys_.end()) return;
        const ColliderDesc desc = collider.describe();
        if (desc.isStatic != isStaticKey(found->second)) {
            removeCollider(collider);
            addCollider(collider);
            return;
        }
        Entry& entry = *find(found->second);
        world_->setTrigger(entry.id, desc.isTrigger);
        world_->setShape(entry.id, desc);
        place(entry, collider);
    }

    void bodiesChanged() { bodiesChanged_ = true; }

    // --- Rigid bodies

    void addRigidbody(Rigidbody& body) {
        rigidbodies_.try_emplace(body.handle(), Simulated{body, 0, {}});
        simulateIfRegistered(body);
    }

    void removeRigidbody(const Rigidbody& body) {
        const auto found = rigidbodies_.find(body.handle());
        if (found == rigidbodies_.end()) return;
        stopSimulating(found->second);
        rigidbodies_.erase(found);
    }

    BodyId simulatedBody(const Rigidbody& body) const {
        const auto found = rigidbodies_.find(body.handle());
        return found == rigidbodies_.end() ? BodyId{} : found->second.id;
    }

    // --- Character movers

    std::optional<CharacterMove> moveCharacter(CharacterMover& mover, Vec3 displacement) {
        const auto found = keys_.find(mover.handle());
        if (found == keys_.end()) return std::nullopt;
        Entry& entry = *find(found->second);
        place(entry, mover);
        const CharacterMove moved = world_->moveCharacter(entry.id, displacement);
        entry.placed.position = moved.position;
        return moved;
    }

    // --- The step

    void step(float fixedDeltaTime) {
        if (bodiesChanged_) refreshBodies();
        placeRigidbodies();
        if (simulatesDynamicBodies()) {
            world_->stepDynamics(fixedDeltaTime);
            writeBackRigidbodies();
        }
        placeMovers();
        dispatch(world_->updateContacts());
    }

    // --- Queries

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                      bool hitTriggers) const {
        const std::optional<RayHit> hit = world_->raycast(origin, direction, maxDistance, layerMask, hitTriggers);
        const Entry* entry = hit ? find(hit->userData) : nullptr;
        if (!entry) return std::nullopt;
        return RaycastHit{entry->collider, hit->point, hit->normal, hit->distance};
    }

    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) const {
        std::vector<Ref<Collider>> found;
        for (uint64_t key : world_->overlapSphere(centre, radius, layerMask, hitTriggers)) {
            if (const Entry* entry = find(key)) found.push_back(entry->collider);
        }
        return found;
    }

    // --- Scenes

    // A fresh world with the same layers and gravity; what is kept across the load registers again.
    void clearForLoad() {
        std::vector<Ref<Collider>> keptColliders;
        const auto keep = [&keptColliders](Entry& entry) {
            if (isKept(entry.collider.get())) keptColliders.push_back(entry.collider);
        };
        movers_.forEach(keep);
        statics_.forEach(keep);
        std::vector<Ref<Rigidbody>> keptBodies;
        for (auto& [handle, simulated] : rigidbodies_) {
            if (!isKept(simulated.rigidbody.get())) continue;
            stopSimulating(simulated);
            keptBodies.push_back(simulated.rigidbody);
        }
        auto fresh = std::make_unique<PhysicsWorld>();
        fresh->layers() = world_->layers();
        fresh->setGravity(world_->gravity());
        world_ = std::move(fresh);
        movers_ = {};
        statics_ = {};
        keys_.clear();
        rigidbodies_.clear();
        for (const Ref<Collider>& collider : keptColliders) addCollider(*collider);
        for (const Ref<Rigidbody>& body : keptBodies) addRigidbody(*body);
    }

private:
    // A registered collider.
    struct Entry {
        Ref<Collider> collider;
        ColliderId id;
        uint32_t body = 0;  // key of the body it belongs to, as told to the world
        int layer = 0;      // as told to the world
        Placement placed;   // as told to the world
        Handle rigidbody;   // the Rigidbody it is the simulated shape of, if any
    };
    using EntryTable = SlotTable<Entry, EntryId>;
    // A registered rigid body and its simulation.
    struct Simulated {
        Ref<Rigidbody> rigidbody;
        uint64_t shapeKey = 0;  // key of the collider the simulation moves, while simulated
        BodyId id;              // false while not simulated
    };

    EntryTable& table(bool isStatic) { return isStatic ? statics_ : movers_; }
    const EntryTable& table(bool isStatic) const { return isStatic ? statics_ : movers_; }

    Entry* find(uint64_t key) { return const_cast<Entry*>(std::as_const(*this).find(key)); }
    const Entry* find(uint64_t key) const {
        const EntryTable& entries = table(isStaticKey(key));
        const EntryId id = entryIdOf(key);
        return entries.contains(id) ? &entries[id] : nullptr;
    }

    // Takes the collider with `key` out of the world (its rigid body's simulation first).
    void drop(uint64_t key) {
        const Entry& entry = *find(key);
        if (const auto simulated = rigidbodies_.find(entry.rigidbody); simulated != rigidbodies_.end()) {
            stopSimulating(simulated->second);
        }
        world_->removeCollider(entry.id);
        table(isStaticKey(key)).erase(entryIdOf(key));
    }

    void refreshBodies() {
        bodiesChanged_ = false;
        movers_.forEach([this](Entry& entry) {
            const uint32_t body = bodyKeyOf(*entry.collider);
            if (body == entry.body) return;
            world_->setBody(entry.id, body);
            entry.body = body;
        });
    }

    // Gives the world the object's pose, scale and layer where they changed.
    void place(Entry& entry, const Collider& collider) {
        const Placement now = placementOf(collider.transform());
        if (!(now == entry.placed)) {
            world_->setPose(entry.id, now.position, now.rotation, now.scale);
            entry.placed = now;
        }
        const int layer = collider.gameObject().layer();
        if (layer != entry.layer) {
            world_->setLayer(entry.id, layer);
            entry.layer = layer;
        }
    }

    // Moving colliders other than simulated shapes take their objects' poses, after the bodies wrote theirs back.
    void placeMovers() {
        movers_.forEach([this](Entry& entry) {
            if (!entry.rigidbody) place(entry, *entry.collider);
        });
    }

    // --- Rigid bodies

    void simulateRigidbodyOf(const GameObject& object) {
        if (Rigidbody* body = object.getComponent<Rigidbody>()) simulateIfRegistered(*body);
    }

    // Starts simulating a registered rigid body with the first registered moving collider on its object that no other
    // rigid body simulates.
    void simulateIfRegistered(Rigidbody& body) {
        const auto found = rigidbodies_.find(body.handle());
        if (found == rigidbodies_.end() || found->second.id) return;
        for (Collider* collider : body.gameObject().getComponents<Collider>()) {
            const auto known = keys_.find(collider->handle());
            if (known == keys_.end() || isStaticKey(known->second)) continue;
            if (!find(known->second)->rigidbody) {
                startSimulating(found->second, body, known->second);
                return;
            }
        }
    }

    // The values the rigid body kept are handed to the simulation.
    void startSimulating(Simulated& simulated, Rigidbody& body, uint64_t shapeKey) {
        const Vec3 velocity = body.velocity();
        const Vec3 angularVelocity = body.angularVelocity();
        Entry& shape = *find(shapeKey);
        simulated.id = world_->addRigidBody(shape.id, std::max(body.mass, minimumMass), body.isKinematic());
        simulated.shapeKey = shapeKey;
        shape.rigidbody = body.handle();
        world_->setUseGravity(simulated.id, body.useGravity);
        world_->setVelocity(simulated.id, velocity);
        world_->setAngularVelocity(simulated.id, angularVelocity);
    }

    // The simulation's velocities go back to the rigid body, which keeps them from now on.
    void stopSimulating(Simulated& simulated) {
        if (!simulated.id) return;
        const Vec3 velocity = world_->velocity(simulated.id);
        const Vec3 angularVelocity = world_->angularVelocity(simulated.id);
        world_->removeRigidBody(simulated.id);
        find(simulated.shapeKey)->rigidbody = {};
        simulated.id = {};
        simulated.shapeKey = 0;
        if (Rigidbody* body = simulated.rigidbody.get()) {
            body->setVelocity(velocity);
            body->setAngularVelocity(angularVelocity);
        }
    }

    bool simulatesDynamicBodies() const {
        return std::any_of(rigidbodies_.begin(), rigidbodies_.end(), [](const auto& registered) {
            const Simulated& simulated = registered.second;
            return simulated.id && !simulated.rigidbody->isKinematic();
        });
    }

    // Kinematic bodies follow their transforms; dynamic ones are teleported where the game moved their objects.
    void placeRigidbodies() {
        forEachSimulated([this](Entry& shape, const Simulated&) { place(shape, *shape.collider); });
    }

    void writeBackRigidbodies() {
        forEachSimulated([this](Entry& shape, const Simulated& simulated) {
            if (simulated.rigidbody->isKinematic()) return;
            const BodyPose pose = world_->bodyPose(simulated.id);
            Transform& transform = shape.collider->transform();
            transform.setPosition(pose.position);
            transform.setRotation(pose.rotation);
            shape.placed = placementOf(transform);
        });
    }

    template <class Visit>
    void forEachSimulated(Visit&& visit) {
        for (auto& [handle, simulated] : rigidbodies_) {
            if (simulated.id) visit(*find(simulated.shapeKey), simulated);
        }
    }

    // --- Contact messages

    // Exits go first, so that a volume trading one contact for another sees the old one leave before the new one
    // arrives.
    void dispatch(const ContactEvents& events) {
        delivering_ = events;  // handlers may change the world
        deliverAll(delivering_.triggerExit, &Component::OnTriggerExit);
        deliverAll(delivering_.triggerEnter, &Component::OnTriggerEnter);
        deliverAll(delivering_.triggerStay, &Component::OnTriggerStay);
        deliverAll(delivering_.collisionEnter, &Component::OnCollisionEnter);
    }

    void deliverAll(const std::vector<ContactEvent>& events, ContactMessage hook) {
        for (const ContactEvent& event : events) {
            deliver(event.first, event.second, hook);
            deliver(event.second, event.first, hook);
        }
    }

    // Calls `hook` on the active and enabled components of the receiver's object that take contact messages, while
    // both colliders are still registered under the keys of the contact: a collider that was disabled, deactivated
    // or removed since (even if enabled again) is no longer. Components added by a handler wait for the next
    // message; the list itself only grows before the end of the frame.
    void deliver(uint64_t receiverKey, uint64_t otherKey, ContactMessage hook) {
        if (!find(receiverKey) || !find(otherKey)) return;
        GameObject& receiver = find(receiverKey)->collider->gameObject();
        const std::size_t count = receiver.components().size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& target = *receiver.components()[i];
            if (!(target.hookMask() & ContactHook) || !target.isActiveAndEnabled()) continue;
            (target.*hook)(*find(otherKey)->collider);
            if (!find(receiverKey) || !find(otherKey)) return;
        }
    }

    static bool isKept(const Component* component) {
        return component && component->gameObject().root().keptAcrossLoads();
    }

    std::unique_ptr<PhysicsWorld> world_;
    EntryTable movers_;                        // moving colliders
    EntryTable statics_;                       // static colliders
    std::map<Handle, uint64_t> keys_;          // key of each registered collider, by component handle
    std::map<Handle, Simulated> rigidbodies_;  // registered rigid bodies, by component handle
    bool bodiesChanged_ = false;               // colliders must look for their bodies again
    ContactEvents delivering_;                 // the step's messages being sent, kept for their storage
};

PhysicsModule::PhysicsModule() : impl_(std::make_unique<Impl>()) {}

PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::of(const Component& component) { return component.engine().module<PhysicsModule>(); }

PhysicsLayers& PhysicsModule::layers() { return impl_->world().layers(); }

Vec3 PhysicsModule::gravity() const { return impl_->world().gravity(); }

void PhysicsModule::setGravity(Vec3 gravity) { impl_->world().setGravity(gravity); }

std::optional<RaycastHit> PhysicsModule::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 bool hitTriggers) const {
    return impl_->raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Ref<Collider>> PhysicsModule::overlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                                        bool hitTriggers) const {
    return impl_->overlapSphere(centre, radius, layerMask, hitTriggers);
}

bool PhysicsModule::overlapsSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) const {
    return impl_->world().overlapsSphere(centre, radius, layerMask, hitTriggers);
}

void PhysicsModule::physicsStep(float fixedDeltaTime) { impl_->step(fixedDeltaTime); }

// The colliders registered themselves while the scene's created- and enabled-hooks ran.
void PhysicsModule::sceneBuilt() {}

void PhysicsModule::sceneUnloading() { impl_->clearForLoad(); }

void PhysicsModule::addCollider(Collider& collider) { impl_->addCollider(collider); }

void PhysicsModule::removeCollider(const Collider& collider) { impl_->removeCollider(collider); }

void PhysicsModule::colliderChanged(Collider& collider) { impl_->colliderChanged(collider); }

void PhysicsModule::bodiesChanged() { impl_->bodiesChanged(); }

void PhysicsModule::addRigidbody(Rigidbody& body) { impl_->addRigidbody(body); }

void PhysicsModule::removeRigidbody(const Rigidbody& body) { impl_->removeRigidbody(body); }

BodyId PhysicsModule::simulatedBody(const Rigidbody& body) const { return impl_->simulatedBody(body); }

PhysicsWorld& PhysicsModule::world() { return impl_->world(); }

const PhysicsWorld& PhysicsModule::world() const { return impl_->world(); }

std::optional<CharacterMove> PhysicsModule::moveCharacter(CharacterMover& mover, Vec3 displacement) {
    return impl_->moveCharacter(mover, displacement);
}

}  // namespace host
