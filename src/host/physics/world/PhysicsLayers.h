#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

// The 32 physics layers: a name for each index, bit masks for queries, and the symmetric matrix that says which
// layers touch each other. Every pair of layers collides until told otherwise. Layer 0 is named "Default".
class PhysicsLayers {
public:
    static constexpr int count = 32;
    static constexpr uint32_t allLayers = 0xFFFFFFFFu;

    PhysicsLayers();

    static bool isValid(int layer) { return layer >= 0 && layer < count; }

    void setName(int layer, std::string name);
    const std::string& name(int layer) const;
    // Index of the layer with this name, or -1 (an empty name never matches).
    int indexOf(std::string_view name) const;

    // Mask with the bit of `layer` set.
    static uint32_t mask(int layer);
    // Mask of the named layers; unknown names add nothing.
    uint32_t mask(std::initializer_list<std::string_view> names) const;

    void setCollision(int a, int b, bool collide);
    bool collides(int a, int b) const;
    // Mask of the layers that collide with `layer`.
    uint32_t collisionMask(int layer) const;

private:
    static void checkIndex(int layer);

    std::array<std::string, count> names_;      // one name per layer, empty when unnamed
    std::array<uint32_t, count> collidesWith_;  // row per layer: bit b set when it collides with layer b
};

}  // namespace host
