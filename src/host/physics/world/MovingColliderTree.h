#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Vec3.h"
#include "host/physics/world/ColliderBox.h"
#include "host/physics/world/FunctionRef.h"

class btDbvt;
struct btDbvtNode;

namespace host {

// The moving colliders' tree: Bullet's dynamic bounding-volume tree. Each leaf is kept larger than its collider's
// box, so moves that stay inside it leave the tree as it is; the colliders' own boxes are kept beside the tree. The
// pairs of leaves within the pair reach are kept too, and looked up again only for leaves placed anew.
class MovingColliderTree {
public:
    using SlotVisitor = FunctionRef<void(uint32_t slot)>;
    using PairVisitor = FunctionRef<void(uint32_t slotA, uint32_t slotB)>;

    // Pairs count as overlapping while their boxes are at most `pairReach` apart.
    explicit MovingColliderTree(float pairReach);
    ~MovingColliderTree();
    MovingColliderTree(const MovingColliderTree&) = delete;
    MovingColliderTree& operator=(const MovingColliderTree&) = delete;

    void insert(uint32_t slot, const ColliderBox& box);
    // Returns true when the collider left its leaf and the leaf was placed anew.
    bool move(uint32_t slot, const ColliderBox& box);
    void remove(uint32_t slot);

    bool contains(uint32_t slot) const { return slot < entries_.size() && entries_[slot].leaf != nullptr; }
    const ColliderBox& colliderBox(uint32_t slot) const { return entries_[slot].box; }
    ColliderBox leafBox(uint32_t slot) const;

    // Each pair of colliders whose boxes, one grown by the pair reach, overlap; once, in no particular order.
    void forEachOverlappingPair(PairVisitor visit);
    // Each collider, by slot.
    void forEachCollider(SlotVisitor visit) const;
    void forEachInBox(const ColliderBox& box, SlotVisitor visit) const;
    void forEachOnRay(Vec3 from, Vec3 to, SlotVisitor visit) const;

private:
    struct Entry {
        btDbvtNode* leaf = nullptr;  // null while the slot is not in the tree
        ColliderBox box;             // the collider's own box
        bool leafChanged = false;    // placed, moved to a new leaf or removed since leafPairs_ was brought up to date
    };
    struct LeafPair {
        uint32_t slotA;
        uint32_t slotB;
    };

    void leafChanged(uint32_t slot);
    // Drops the pairs of changed leaves and looks those leaves up in the tree again.
    void refreshLeafPairs();

    float pairReach_;
    std::unique_ptr<btDbvt> tree_;
    std::vector<Entry> entries_;          // by collider slot
    std::vector<uint32_t> slots_;         // slots in the tree, in ascending order
    std::vector<LeafPair> leafPairs_;     // leaves at most pairReach_ apart, as of the last refresh
    std::vector<uint32_t> changedSlots_;  // slots whose entry has leafChanged set
};

}  // namespace host
