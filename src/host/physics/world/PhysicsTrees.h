#pragma once
#include <cstdint>
#include <vector>

#include "common/Vec3.h"
#include "host/physics/world/ColliderBox.h"
#include "host/physics/world/FunctionRef.h"
#include "host/physics/world/MovingColliderTree.h"
#include "host/physics/world/StaticColliderTree.h"

namespace host {

// Finds candidate pairs and query hits without testing every pair. Static colliders sit in a tree of their own and
// moving ones in a dynamic tree. A moving collider looks its leaf's box up in the static tree only when the leaf was
// placed anew or the statics changed, and keeps the statics it found; so each step mostly compares boxes it already
// knows. Colliders are named by slot.
class PhysicsTrees {
public:
    using SlotVisitor = FunctionRef<void(uint32_t slot)>;
    using PairVisitor = FunctionRef<void(uint32_t slotA, uint32_t slotB)>;
    // The trees a query walks: statics first, then moving colliders.
    struct Selection {
        bool statics = true;
        bool moving = true;
    };

    // Pairs count as candidates while their boxes are at most `reach` apart.
    explicit PhysicsTrees(float reach) : reach_(reach), moving_(reach) {}

    void insert(uint32_t slot, bool isStatic, const ColliderBox& box);
    void move(uint32_t slot, bool isStatic, const ColliderBox& box);
    void remove(uint32_t slot, bool isStatic);

    // Each candidate pair with at least one moving collider, once.
    void forEachCandidatePair(PairVisitor visit);
    void forEachInBox(const ColliderBox& box, Selection trees, SlotVisitor visit) const;
    // Each static collider whose own box meets `box`, a box around the moving collider `movingSlot`: from the
    // statics kept near its leaf where they cover `box`, from the static tree otherwise; in the static tree's order.
    void forEachStaticMeeting(const ColliderBox& box, uint32_t movingSlot, SlotVisitor visit);
    void forEachOnRay(Vec3 from, Vec3 to, Selection trees, SlotVisitor visit) const;
    // Whether the tree leaf of a moving collider meets `box`: the test by which the tree finds it.
    bool movingLeafMeets(uint32_t slot, const ColliderBox& box) const { return moving_.leafBox(slot).meets(box, 0.0f); }

private:
    struct Neighbour {
        uint32_t slot;
        ColliderBox box;
    };
    // Statics near a moving collider's leaf, with their boxes at hand.
    struct Neighbours {
        std::vector<Neighbour> statics;
        uint64_t staticRevision = 0;  // of the statics when found; 0 = to be found
    };

    void changeStatics() { ++staticRevision_; }
    void findNeighbours(uint32_t movingSlot, Neighbours& neighbours) const;

    float reach_;
    StaticColliderTree static_;
    MovingColliderTree moving_;
    std::vector<Neighbours> neighbours_;  // by moving collider slot
    uint64_t staticRevision_ = 1;         // counts changes to the statics
};

}  // namespace host
