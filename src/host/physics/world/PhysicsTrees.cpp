/*
 * Sends each collider change to the static or the moving tree and marks remembered neighbour lists
 * stale instead of rebuilding them. A static change advances staticRevision_, outdating all lists
 * at once: lists stamped 5 no longer match 6. A moving collider's new leaf zeroes only its own
 * stamp, which the counter, starting at 1, does not match. Pair and sweep queries then refill a
 * stale list through findNeighbours when they reach it.
 */
#include "host/physics/world/PhysicsTrees.h"

namespace host {

void PhysicsTrees::insert(uint32_t slot, bool isStatic, const ColliderBox& box) {
    if (isStatic) {
        static_.insert(slot, box);
        changeStatics();
        return;
    }
    moving_.insert(slot, box);
    if (slot >= neighbours_.size()) neighbours_.resize(slot + 1);
    // Slots are reused, so the list may still hold the statics of an earlier collider.
    neighbours_[slot].staticRevision = 0;
}

void PhysicsTrees::move(uint32_t slot, bool isStatic, const ColliderBox& box) {
    if (isStatic) {
        static_.move(slot, box);
        changeStatics();
    } else if (moving_.move(slot, box)) {
        neighbours_[slot].staticRevision = 0;
    }
}

void PhysicsTrees::remove(uint32_t slot, bool isStatic) {
    if (isStatic) {
        static_.remove(slot);
        changeStatics();
    } else {
        moving_.remove(slot);
    }
}

void PhysicsTrees::forEachCandidatePair(PairVisitor visit) {
    moving_.forEachOverlappingPair(visit);
    moving_.forEachCollider([&](uint32_t movingSlot) {
        Neighbours& neighbours = neighbours_[movingSlot];
        if (neighbours.staticRevision != staticRevision_) findNeighbours(movingSlot, neighbours);
        const ColliderBox& box = moving_.colliderBox(movingSlot);
        for (const Neighbour& neighbour : neighbours.statics) {
            // The list was gathered around the larger leaf box, so the collider's current box
            // decides.
            if (box.meets(neighbour.box, reach_)) visit(movingSlot, neighbour.slot);
        }
    });
}

void PhysicsTrees::forEachInBox(const ColliderBox& box, Selection trees, SlotVisitor visit) const {
    if (trees.statics) static_.forEachInBox(box, visit);
    if (trees.moving) moving_.forEachInBox(box, visit);
}

void PhysicsTrees::forEachStaticMeeting(const ColliderBox& box, uint32_t movingSlot, SlotVisitor visit) {
    // A static that meets `box` then also meets the grown leaf, so the list misses none; a box
    // sticking out could meet unlisted statics.
    if (moving_.contains(movingSlot) && moving_.leafBox(movingSlot).grown(reach_).holds(box)) {
        Neighbours& neighbours = neighbours_[movingSlot];
        if (neighbours.staticRevision != staticRevision_) findNeighbours(movingSlot, neighbours);
        for (const Neighbour& neighbour : neighbours.statics) {
            if (neighbour.box.meets(box, 0.0f)) visit(neighbour.slot);
        }
        return;
    }
    static_.forEachInBox(box, [&](uint32_t staticSlot) {
        if (static_.colliderBox(staticSlot).meets(box, 0.0f)) visit(staticSlot);
    });
}

void PhysicsTrees::forEachOnRay(Vec3 from, Vec3 to, Selection trees, SlotVisitor visit) const {
    if (trees.statics) static_.forEachOnRay(from, to, visit);
    if (trees.moving) moving_.forEachOnRay(from, to, visit);
}

void PhysicsTrees::findNeighbours(uint32_t movingSlot, Neighbours& neighbours) const {
    neighbours.statics.clear();
    static_.forEachInBox(moving_.leafBox(movingSlot).grown(reach_), [&](uint32_t staticSlot) {
        // The copied box stays right because moving a static outdates the list.
        neighbours.statics.push_back({staticSlot, static_.colliderBox(staticSlot)});
    });
    neighbours.staticRevision = staticRevision_;
}

}  // namespace host
