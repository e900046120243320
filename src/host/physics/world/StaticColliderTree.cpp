/*
 * Finds the static colliders near a box or a ray. Changes only record a box per slot and mark the
 * tree stale; the next query rebuilds it whole, then lets Bullet walk it. Bullet reports leaf
 * numbers, which a table filled during the build turns back into collider slots for the visitor.
 * The const queries may therefore replace the tree and that table.
 */
#include "host/physics/world/StaticColliderTree.h"

#include <cassert>

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>

#include "host/physics/world/PhysicsConversions.h"

namespace host {

namespace {

// Leaves are numbered in the bits the tree keeps for a triangle index.
constexpr uint32_t maxLeaves = 1u << (31 - MAX_NUM_PARTS_IN_BITS);

// Hands the collider slot of each leaf reached to the visitor.
class SlotCallback : public btNodeOverlapCallback {
public:
    // Holds a reference to the tree's slot table, so the callback must not outlive the query that
    // makes it.
    SlotCallback(const std::vector<uint32_t>& leafSlots, StaticColliderTree::SlotVisitor visit)
        : leafSlots_(leafSlots), visit_(visit) {}
    // The part number is ignored: leaf numbers stay below maxLeaves, so they never spill into the
    // part bits.
    void processNode(int, int leaf) override { visit_(leafSlots_[static_cast<size_t>(leaf)]); }

private:
    const std::vector<uint32_t>& leafSlots_;
    StaticColliderTree::SlotVisitor visit_;
};

}  // namespace

StaticColliderTree::StaticColliderTree() = default;
StaticColliderTree::~StaticColliderTree() = default;

void StaticColliderTree::insert(uint32_t slot, const ColliderBox& box) {
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    entries_[slot] = {true, box};
    stale_ = true;
}

void StaticColliderTree::move(uint32_t slot, const ColliderBox& box) {
    assert(slot < entries_.size() && entries_[slot].present && "collider is not in the static tree");
    insert(slot, box);
}

void StaticColliderTree::remove(uint32_t slot) {
    assert(slot < entries_.size() && entries_[slot].present && "collider is not in the static tree");
    // The slot keeps its place in entries_, so the other colliders' slots don't shift.
    entries_[slot].present = false;
    stale_ = true;
}

// Boxes are rounded outwards when quantized, so a near miss may be visited too. The visitor must
// not change colliders and then query this tree again, as the rebuild would free the tree being
// walked.
void StaticColliderTree::forEachInBox(const ColliderBox& box, SlotVisitor visit) const {
    if (const btQuantizedBvh* tree = currentTree()) {
        SlotCallback callback(leafSlots_, visit);
        tree->reportAabbOverlappingNodex(&callback, toBullet(box.min), toBullet(box.max));
    }
}

void StaticColliderTree::forEachOnRay(Vec3 from, Vec3 to, SlotVisitor visit) const {
    if (const btQuantizedBvh* tree = currentTree()) {
        SlotCallback callback(leafSlots_, visit);
        tree->reportRayOverlappingNodex(&callback, toBullet(from), toBullet(to));
    }
}

const btQuantizedBvh* StaticColliderTree::currentTree() const {
    if (stale_) build();
    return bvh_.get();
}

void StaticColliderTree::build() const {
    stale_ = false;
    bvh_.reset();
    leafSlots_.clear();
    // Inverted bounds, so that the first box replaces both corners.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (!entries_[slot].present) continue;
        leafSlots_.push_back(slot);
        low.setMin(toBullet(entries_[slot].box.min));
        high.setMax(toBullet(entries_[slot].box.max));
    }
    // With no colliders bvh_ stays null and stale_ stays false, so queries return at once without
    // building again.
    if (leafSlots_.empty()) return;
    assert(leafSlots_.size() < maxLeaves && "too many static colliders");

    bvh_ = std::make_unique<btQuantizedBvh>();
    // Has to come before quantize, which scales points by these bounds.
    bvh_->setQuantizationValues(low, high);
    QuantizedNodeArray& leaves = bvh_->getLeafNodeArray();
    for (size_t leaf = 0; leaf < leafSlots_.size(); ++leaf) {
        const ColliderBox& box = entries_[leafSlots_[leaf]].box;
        btQuantizedBvhNode node;
        // The last argument picks the rounding: 0 rounds the minimum down, 1 the maximum up, so
        // the stored box never shrinks.
        bvh_->quantize(node.m_quantizedAabbMin, toBullet(box.min), 0);
        bvh_->quantize(node.m_quantizedAabbMax, toBullet(box.max), 1);
        node.m_escapeIndexOrTriangleIndex = static_cast<int>(leaf);
        leaves.push_back(node);
    }
    bvh_->buildInternal();
}

}  // namespace host
