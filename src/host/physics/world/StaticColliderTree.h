#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Vec3.h"
#include "host/physics/world/ColliderBox.h"
#include "host/physics/world/FunctionRef.h"

class btQuantizedBvh;

namespace host {

// The static colliders' tree: Bullet's quantized bounding-volume hierarchy, one flat array of small nodes that is
// quick to walk. It is built in one go before the first query after statics were added, moved or removed, and left
// alone otherwise, so a level layout pays for it once.
class StaticColliderTree {
public:
    using SlotVisitor = FunctionRef<void(uint32_t slot)>;

    StaticColliderTree();
    ~StaticColliderTree();
    StaticColliderTree(const StaticColliderTree&) = delete;
    StaticColliderTree& operator=(const StaticColliderTree&) = delete;

    void insert(uint32_t slot, const ColliderBox& box);
    void move(uint32_t slot, const ColliderBox& box);
    void remove(uint32_t slot);

    const ColliderBox& colliderBox(uint32_t slot) const { return entries_[slot].box; }
    // Each collider whose box overlaps `box`, or which the segment from -> to passes through.
    void forEachInBox(const ColliderBox& box, SlotVisitor visit) const;
    void forEachOnRay(Vec3 from, Vec3 to, SlotVisitor visit) const;

private:
    struct Entry {
        bool present = false;
        ColliderBox box;
    };

    // The tree as of now, built first if the colliders changed; null while there are none.
    const btQuantizedBvh* currentTree() const;
    void build() const;

    std::vector<Entry> entries_;                   // boxes by collider slot
    mutable std::unique_ptr<btQuantizedBvh> bvh_;  // built from entries_; null while empty
    mutable std::vector<uint32_t> leafSlots_;      // collider slot of each leaf of bvh_
    mutable bool stale_ = false;                   // entries_ changed since bvh_ was built
};

}  // namespace host
