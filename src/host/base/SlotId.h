#pragma once
#include <compare>
#include <cstdint>

namespace host {

// Names an entry of a SlotTable, passed by value: a slot index plus the generation of the slot when the entry was
// made. Once the entry is removed the slot's generation moves on, so an old id no longer matches a newer entry in
// the same slot. A default id names nothing and tests false. `Tag` keeps the ids of different tables apart.
template <class Tag>
struct SlotId {
    uint32_t index = 0;       // slot in the table
    uint32_t generation = 0;  // 0 is never the generation of a live entry

    explicit operator bool() const { return generation != 0; }
    // One number for the id, unique while the entry lives: for maps keyed by entries.
    uint64_t key() const { return (static_cast<uint64_t>(index) << 32) | generation; }
    bool operator==(const SlotId&) const = default;
    // By slot, then generation.
    auto operator<=>(const SlotId&) const = default;
};

}  // namespace host
