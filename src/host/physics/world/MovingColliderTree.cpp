/*
 * Keeps moving colliders in a Bullet bounding tree with leaves roomier than the colliders, and
 * caches the pairs of leaves within reach of each other. Inserting, removing or outgrowing a leaf
 * only marks the slot; the next forEachOverlappingPair renews the pairs of marked slots and then
 * tests the cached pairs by their exact boxes. Box and ray queries test leaves, so they can also
 * visit colliders whose own box is missed.
 */
#include "host/physics/world/MovingColliderTree.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "host/physics/world/PhysicsConversions.h"

namespace host {

namespace {

// Room a leaf leaves around its collider, in metres: a crowd at running speed crosses it in several steps, so its
// leaf and the statics found near it are mostly kept from one step to the next.
constexpr float leafMargin = 1.0f;

// The slot number itself is stored as the pointer value, so nothing is allocated and it must not
// be dereferenced.
void* slotData(uint32_t slot) { return reinterpret_cast<void*>(static_cast<uintptr_t>(slot)); }

uint32_t slotOf(const btDbvtNode* leaf) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(leaf->data)); }

btDbvtVolume volumeOf(const ColliderBox& box) { return btDbvtVolume::FromMM(toBullet(box.min), toBullet(box.max)); }

ColliderBox fromVolume(const btDbvtVolume& volume) { return {fromBullet(volume.Mins()), fromBullet(volume.Maxs())}; }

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

MovingColliderTree::MovingColliderTree(float pairReach) : pairReach_(pairReach), tree_(std::make_unique<btDbvt>()) {}

MovingColliderTree::~MovingColliderTree() = default;

void MovingColliderTree::insert(uint32_t slot, const ColliderBox& box) {
    // Growing may move the entries, so the reference is taken only afterwards.
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    assert(!entry.leaf && "collider is already in the moving tree");
    entry.leaf = tree_->insert(volumeOf(box.grown(leafMargin)), slotData(slot));
    entry.box = box;
    // Kept in ascending order, so forEachCollider visits by slot whatever the order of insertion.
    slots_.insert(std::lower_bound(slots_.begin(), slots_.end(), slot), slot);
    leafChanged(slot);
}

bool MovingColliderTree::move(uint32_t slot, const ColliderBox& box) {
    assert(slot < entries_.size() && entries_[slot].leaf && "collider is not in the moving tree");
    Entry& entry = entries_[slot];
    // Stored even when the leaf stays, because the pair test reads this box.
    entry.box = box;
    btDbvtVolume volume = volumeOf(box);
    // Bullet keeps a leaf that still contains the box. A box from 0 to 1 has a leaf from -1 to 2:
    // moving it to 0.8..1.8 changes nothing, while 1.5..2.5 gives a new leaf from 0.5 to 3.5.
    if (!tree_->update(entry.leaf, volume, leafMargin)) return false;
    leafChanged(slot);
    return true;
}

void MovingColliderTree::remove(uint32_t slot) {
    assert(slot < entries_.size() && entries_[slot].leaf && "collider is not in the moving tree");
    tree_->remove(entries_[slot].leaf);
    entries_[slot].leaf = nullptr;
    slots_.erase(std::lower_bound(slots_.begin(), slots_.end(), slot));
    // Marking the slot gets its cached pairs dropped at the next refresh.
    leafChanged(slot);
}

ColliderBox MovingColliderTree::leafBox(uint32_t slot) const { return fromVolume(entries_[slot].leaf->volume); }

void MovingColliderTree::forEachOverlappingPair(PairVisitor visit) {
    refreshLeafPairs();
    for (const LeafPair& pair : leafPairs_) {
        if (entries_[pair.slotA].box.meets(entries_[pair.slotB].box, pairReach_)) visit(pair.slotA, pair.slotB);
    }
}

void MovingColliderTree::leafChanged(uint32_t slot) {
    // A slot listed twice would have its pairs added twice.
    if (entries_[slot].leafChanged) return;
    entries_[slot].leafChanged = true;
    changedSlots_.push_back(slot);
}

void MovingColliderTree::refreshLeafPairs() {
    if (changedSlots_.empty()) return;
    // Pairs of two unchanged leaves remain valid; the others are dropped here and searched for
    // again below.
    std::erase_if(leafPairs_, [&](const LeafPair& pair) {
        return entries_[pair.slotA].leafChanged || entries_[pair.slotB].leafChanged;
    });
    for (const uint32_t slot : changedSlots_) {
        const Entry& entry = entries_[slot];
        // The slot was removed, so it has no pairs to find.
        if (!entry.leaf) continue;
        // A pair of two changed leaves is found from the one with the smaller slot.
        forEachInBox(fromVolume(entry.leaf->volume).grown(pairReach_), [&](uint32_t other) {
            if (other != slot && (!entries_[other].leafChanged || slot < other)) leafPairs_.push_back({slot, other});
        });
    }
    // Cleared only after the whole search, which reads the flags of other slots. With 3 and 7 both
    // changed, 3 adds their pair; were its flag cleared at once, 7 would add it again.
    for (const uint32_t slot : changedSlots_) entries_[slot].leafChanged = false;
    changedSlots_.clear();
}

void MovingColliderTree::forEachCollider(SlotVisitor visit) const {
    for (const uint32_t slot : slots_) visit(slot);
}

void MovingColliderTree::forEachInBox(const ColliderBox& box, SlotVisitor visit) const {
    SlotCollector collector(visit);
    // Bullet's walks return at once on a null root, so an empty tree needs no check here or in
    // forEachOnRay.
    tree_->collideTV(tree_->m_root, volumeOf(box), collector);
}

void MovingColliderTree::forEachOnRay(Vec3 from, Vec3 to, SlotVisitor visit) const {
    SlotCollector collector(visit);
    btDbvt::rayTest(tree_->m_root, toBullet(from), toBullet(to), collector);
}

}  // namespace host
