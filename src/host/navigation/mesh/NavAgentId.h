#pragma once
#include <cstdint>

namespace host {

// Names one agent of a NavCrowd: a slot plus the generation of that slot, so an id kept after its agent was
// removed no longer matches a newer agent in the same slot. A default id names no agent and tests false.
struct NavAgentId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 for no agent; live agents start at 1

    explicit operator bool() const { return generation != 0; }
    bool operator==(const NavAgentId&) const = default;
};

} // namespace host
