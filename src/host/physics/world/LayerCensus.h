#pragma once
#include <array>
#include <cassert>
#include <cstdint>

#include "host/physics/world/PhysicsLayers.h"

namespace host {

// How many colliders of a group stand on each physics layer, and the mask of the layers that have any: a query
// whose layer mask misses it can leave the group out.
class LayerCensus {
public:
    void add(int layer) {
        if (counts_[index(layer)]++ == 0) mask_ |= PhysicsLayers::mask(layer);
    }
    void remove(int layer) {
        assert(counts_[index(layer)] > 0 && "no collider counted on this layer");
        if (--counts_[index(layer)] == 0) mask_ &= ~PhysicsLayers::mask(layer);
    }
    bool anyIn(uint32_t layerMask) const { return (mask_ & layerMask) != 0; }

private:
    static std::size_t index(int layer) { return static_cast<std::size_t>(layer); }

    std::array<uint32_t, PhysicsLayers::count> counts_{};
    uint32_t mask_ = 0;  // bit set for each layer with a count above 0
};

}  // namespace host
