/*
 * Merges last step's and this step's pairs, both sorted by slots: a pair found on one side only
 * has left or entered, and one on both sides stays if its epochs match. The final swap makes this
 * step's pairs the reference for the next update, which also overwrites the returned events.
 */
#include "host/physics/world/ContactTracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace host {

namespace {

bool slotOrder(const ContactTracker::Pair& a, const ContactTracker::Pair& b) {
    return std::tie(a.slotA, a.slotB) < std::tie(b.slotA, b.slotB);
}

}  // namespace

const ContactEvents& ContactTracker::update(std::vector<Pair>& touching, const SeparationCheck& drewApart) {
    for (std::vector<ContactEvent>* list : eventLists()) list->clear();
    std::sort(touching.begin(), touching.end(), slotOrder);
    auto before = previous_.begin();
    auto now = touching.begin();
    // From (1,2), (1,5) to (1,5), (3,4): the first leaves, (1,5) stays and (3,4) enters.
    while (before != previous_.end() || now != touching.end()) {
        if (now == touching.end() || (before != previous_.end() && slotOrder(*before, *now))) {
            leave(*before++, drewApart);
        } else if (before == previous_.end() || slotOrder(*now, *before)) {
            enter(*now++);
        } else if (before->sameContact(*now)) {
            ++before;
            stay(*now++);
        } else {
            ++before;  // a collider of the old pair restarted: it ended silently
            enter(*now++);
        }
    }
    // Messages were added in slot order; sorting puts them in userData order.
    for (std::vector<ContactEvent>* list : eventLists()) std::sort(list->begin(), list->end());
    std::swap(previous_, touching);
    return events_;
}

void ContactTracker::enter(const Pair& pair) {
    (pair.involvesTrigger() ? events_.triggerEnter : events_.collisionEnter).push_back(pair.event);
}

void ContactTracker::stay(const Pair& pair) {
    if (pair.involvesTrigger()) events_.triggerStay.push_back(pair.event);
}

void ContactTracker::leave(const Pair& pair, const SeparationCheck& drewApart) {
    // Solid pairs end without a message, so the check is not called for them.
    if (pair.involvesTrigger() && drewApart(pair)) events_.triggerExit.push_back(pair.event);
}

std::array<std::vector<ContactEvent>*, 4> ContactTracker::eventLists() {
    return {&events_.triggerEnter, &events_.triggerStay, &events_.triggerExit, &events_.collisionEnter};
}

}  // namespace host
