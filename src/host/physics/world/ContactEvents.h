#pragma once
#include <compare>
#include <cstdint>
#include <vector>

namespace host {

// Two touching colliders, named by their userData keys (first <= second).
struct ContactEvent {
    uint64_t first = 0;
    uint64_t second = 0;
    bool firstIsTrigger = false;
    bool secondIsTrigger = false;

    auto operator<=>(const ContactEvent&) const = default;
};

// The contact messages of one physics step, each list sorted so that runs are reproducible. Pairs with a trigger give
// enter / stay / exit; pairs of two solid colliders give collision enter when they start touching.
struct ContactEvents {
    std::vector<ContactEvent> triggerEnter;
    std::vector<ContactEvent> triggerStay;
    std::vector<ContactEvent> triggerExit;
    std::vector<ContactEvent> collisionEnter;
};

}  // namespace host
