/*
 * Keeps layer names and a collision matrix stored as one 32-bit row per layer. Names resolve to
 * indices, indices to single bits, and pair checks test such a bit against a row. Each change
 * writes both rows of the pair, so the matrix stays symmetric.
 */
#include "host/physics/world/PhysicsLayers.h"

#include <cassert>
#include <utility>

namespace host {

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    collidesWith_.fill(allLayers);
}

void PhysicsLayers::setName(int layer, std::string name) {
    checkIndex(layer);
    names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::name(int layer) const {
    checkIndex(layer);
    return names_[static_cast<size_t>(layer)];
}

// When layers share a name, the lowest index wins.
int PhysicsLayers::indexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int layer = 0; layer < count; ++layer) {
        if (names_[static_cast<size_t>(layer)] == name) return layer;
    }
    return -1;
}

uint32_t PhysicsLayers::mask(int layer) {
    checkIndex(layer);
    // The unsigned one keeps the shift valid up to layer 31; layer 3 gives 8.
    return 1u << layer;
}

uint32_t PhysicsLayers::mask(std::initializer_list<std::string_view> names) const {
    uint32_t bits = 0;
    for (const std::string_view name : names) {
        const int layer = indexOf(name);
        if (layer >= 0) bits |= mask(layer);
    }
    return bits;
}

void PhysicsLayers::setCollision(int a, int b, bool collide) {
    const uint32_t bitA = mask(a);
    const uint32_t bitB = mask(b);
    uint32_t& rowA = collidesWith_[static_cast<size_t>(a)];
    uint32_t& rowB = collidesWith_[static_cast<size_t>(b)];
    // For layers 1 and 3, row 1 changes bit 3 and row 3 changes bit 1. With a equal to b, both
    // writes hit the same bit.
    rowA = collide ? (rowA | bitB) : (rowA & ~bitB);
    rowB = collide ? (rowB | bitA) : (rowB & ~bitA);
}

bool PhysicsLayers::collides(int a, int b) const { return (collisionMask(a) & mask(b)) != 0; }

uint32_t PhysicsLayers::collisionMask(int layer) const {
    checkIndex(layer);
    return collidesWith_[static_cast<size_t>(layer)];
}

void PhysicsLayers::checkIndex(int layer) {
    assert(isValid(layer) && "physics layer index out of range");
    (void)layer;
}

}  // namespace host
