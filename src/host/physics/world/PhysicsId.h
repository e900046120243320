#pragma once
#include <cstdint>

namespace host {

// Handle to an entry of the physics world, passed by value: a slot index and the generation of the slot when the
// entry was made. Once the entry is removed the generation moves on, so an old handle no longer matches and the
// world refuses it. A default handle names nothing.
template <class Tag>
struct PhysicsId {
    uint32_t index = 0;      // slot in the world's table
    uint32_t generation = 0; // 0 is never the generation of a live entry

    bool operator==(const PhysicsId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

using ColliderId = PhysicsId<struct ColliderIdTag>;
using BodyId = PhysicsId<struct BodyIdTag>;

} // namespace host
