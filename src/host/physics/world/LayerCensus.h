#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "host/physics/world/PhysicsLayers.h"

namespace host {

// The colliders of a group on each physics layer, by slot, and the mask of the layers that have any: a query whose
// layer mask misses it can leave the group out, and one that asks for a few colliders can test them one by one.
class LayerCensus {
public:
    void add(int layer, uint32_t slot) {
        std::vector<uint32_t>& slots = slots_[index(layer)];
        slots.push_back(slot);
        mask_ |= PhysicsLayers::mask(layer);
    }
    void remove(int layer, uint32_t slot) {
        std::vector<uint32_t>& slots = slots_[index(layer)];
        const auto found = std::find(slots.begin(), slots.end(), slot);
        assert(found != slots.end() && "collider not counted on this layer");
        slots.erase(found);
        if (slots.empty()) mask_ &= ~PhysicsLayers::mask(layer);
    }

    bool anyIn(uint32_t layerMask) const { return (mask_ & layerMask) != 0; }
    std::size_t countIn(uint32_t layerMask) const {
        std::size_t count = 0;
        forEachLayerIn(layerMask, [&](const std::vector<uint32_t>& slots) { count += slots.size(); });
        return count;
    }
    // Each slot on the layers of `layerMask`, layer by layer.
    template <class Visit>
    void forEachSlotIn(uint32_t layerMask, Visit&& visit) const {
        forEachLayerIn(layerMask, [&](const std::vector<uint32_t>& slots) {
            for (const uint32_t slot : slots) visit(slot);
        });
    }

private:
    static std::size_t index(int layer) { return static_cast<std::size_t>(layer); }

    template <class Visit>
    void forEachLayerIn(uint32_t layerMask, Visit&& visit) const {
        for (uint32_t bits = mask_ & layerMask; bits != 0; bits &= bits - 1) {
            visit(slots_[static_cast<std::size_t>(std::countr_zero(bits))]);
        }
    }

    std::array<std::vector<uint32_t>, PhysicsLayers::count> slots_;
    uint32_t mask_ = 0;  // bit set for each layer with a collider
};

}  // namespace host
