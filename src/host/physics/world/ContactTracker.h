#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/physics/world/ContactEvents.h"

namespace host {

// Turns each step's touching pairs into enter / stay / exit messages by comparing them with the last step's.
// A pair is named by its two collider slots and the contact epochs the colliders had, so a collider that was
// removed, disabled or switched starts new pairs and its old ones end without an exit.
class ContactTracker {
public:
    struct Pair {
        uint32_t slotA = 0;  // the smaller slot
        uint32_t slotB = 0;
        uint64_t epochA = 0;
        uint64_t epochB = 0;
        ContactEvent event;  // what the messages report

        bool involvesTrigger() const { return event.firstIsTrigger || event.secondIsTrigger; }
        // Same colliders, neither restarted since.
        bool sameContact(const Pair& other) const {
            return slotA == other.slotA && slotB == other.slotB && epochA == other.epochA && epochB == other.epochB;
        }
    };
    // Whether a pair that no longer touches drew apart (exit) rather than lost a collider or its permission (silent).
    using SeparationCheck = std::function<bool(const Pair&)>;

    // Takes this step's pairs from `touching` and hands back last step's, so that both keep their storage.
    const ContactEvents& update(std::vector<Pair>& touching, const SeparationCheck& drewApart);

private:
    void enter(const Pair& pair);
    void stay(const Pair& pair);
    void leave(const Pair& pair, const SeparationCheck& drewApart);
    std::array<std::vector<ContactEvent>*, 4> eventLists();

    std::vector<Pair> previous_;  // last step's touching pairs, sorted by slots
    ContactEvents events_;        // messages of the last update
};

}  // namespace host
