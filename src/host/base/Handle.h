#pragma once
#include <cstdint>

namespace host {

// Identity of a scene object or component: a slot index plus the slot's generation at creation.
// A handle whose generation no longer matches its slot refers to something that has been removed.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return generation == 0; }
    // One number for the handle, unique while the handle is: for maps keyed by scene objects or components.
    uint64_t key() const { return (static_cast<uint64_t>(index) << 32) | generation; }
    bool operator==(const Handle&) const = default;
    bool operator<(const Handle& o) const { return index != o.index ? index < o.index : generation < o.generation; }
};

}  // namespace host
