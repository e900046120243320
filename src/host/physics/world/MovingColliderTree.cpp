#include "host/physics/world/MovingColliderTree.h"

#include <cassert>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "host/physics/world/PhysicsConversions.h"

namespace host {

namespace {

// Room a leaf leaves around its collider, in metres: a crowd at running speed crosses it in several steps, so its
// leaf and the statics found near it are mostly kept from one step to the next.
constexpr float leafMargin = 0.5f;

void* slotData(uint32_t slot) { return reinterpret_cast<void*>(static_cast<uintptr_t>(slot)); }

uint32_t slotOf(const btDbvtNode* leaf) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(leaf->data)); }

btDbvtVolume volumeOf(const ColliderBox& box) { return btDbvtVolume::FromMM(toBullet(box.min), toBullet(box.max)); }

class PairCollector : public btDbvt::ICollide {
public:
    explicit PairCollector(MovingColliderTree::PairVisitor visit) : visit_(visit) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override { visit_(slotOf(a), slotOf(b)); }

private:
    MovingColliderTree::PairVisitor visit_;
};

// Hands the collider slot of each leaf a walk or query reaches to the visitor.
class SlotCollector : public btDbvt::ICollide {
public:
    explicit SlotCollector(MovingColliderTree::SlotVisitor visit) : visit_(visit) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit_(slotOf(leaf)); }

private:
    MovingColliderTree::SlotVisitor visit_;
};

}  // namespace

MovingColliderTree::MovingColliderTree() : tree_(std::make_unique<btDbvt>()) {}

MovingColliderTree::~MovingColliderTree() = default;

void MovingColliderTree::insert(uint32_t slot, const ColliderBox& box) {
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    assert(!entry.leaf && "collider is already in the moving tree");
    entry = {tree_->insert(volumeOf(box.grown(leafMargin)), slotData(slot)), box};
}

bool MovingColliderTree::move(uint32_t slot, const ColliderBox& box) {
    assert(slot < entries_.size() && entries_[slot].leaf && "collider is not in the moving tree");
    Entry& entry = entries_[slot];
    entry.box = box;
    btDbvtVolume volume = volumeOf(box);
    return tree_->update(entry.leaf, volume, leafMargin);
}

void MovingColliderTree::remove(uint32_t slot) {
    assert(slot < entries_.size() && entries_[slot].leaf && "collider is not in the moving tree");
    tree_->remove(entries_[slot].leaf);
    entries_[slot].leaf = nullptr;
}

ColliderBox MovingColliderTree::leafBox(uint32_t slot) const {
    const btDbvtVolume& volume = entries_[slot].leaf->volume;
    return {fromBullet(volume.Mins()), fromBullet(volume.Maxs())};
}

void MovingColliderTree::forEachOverlappingPair(float reach, PairVisitor visit) {
    const auto nearPairs = [&](uint32_t slotA, uint32_t slotB) {
        if (entries_[slotA].box.meets(entries_[slotB].box, reach)) visit(slotA, slotB);
    };
    PairCollector collector(nearPairs);
    tree_->collideTTpersistentStack(tree_->m_root, tree_->m_root, collector);
}

void MovingColliderTree::forEachCollider(SlotVisitor visit) const {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].leaf) visit(slot);
    }
}

void MovingColliderTree::forEachInBox(const ColliderBox& box, SlotVisitor visit) const {
    SlotCollector collector(visit);
    tree_->collideTV(tree_->m_root, volumeOf(box), collector);
}

void MovingColliderTree::forEachOnRay(Vec3 from, Vec3 to, SlotVisitor visit) const {
    SlotCollector collector(visit);
    btDbvt::rayTest(tree_->m_root, toBullet(from), toBullet(to), collector);
}

}  // namespace host
