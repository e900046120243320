#pragma once
#include <array>

#include "common/EraTable.h"
#include "content/PartLook.h"

// What the members wear and carry in each era, and what they throw: distinct shapes and colours, so that a crowd
// visibly changes with its era. Indexed like the name tables of EraTable.h (era - 1, or head accessory).
namespace era_look {

using host::PrimitiveShape;

// Outfits, directly under a member model whose origin is at its feet: the clothed body.
inline constexpr std::array<PartLook, eraCount> outfits{{
    {PrimitiveShape::Capsule, {0.55f, 0.36f, 0.2f}, {0.0f, 0.72f, 0.0f}, {0.52f, 1.45f, 0.42f}},   // caveman fur
    {PrimitiveShape::Cylinder, {0.6f, 0.22f, 0.14f}, {0.0f, 0.72f, 0.0f}, {0.54f, 1.45f, 0.46f}},  // viking tunic
    {PrimitiveShape::Capsule, {0.82f, 0.62f, 0.4f}, {0.0f, 0.72f, 0.0f}, {0.5f, 1.45f, 0.4f}},     // buckskin
    {PrimitiveShape::Cube, {0.75f, 0.1f, 0.1f}, {0.0f, 0.72f, 0.0f}, {0.54f, 1.4f, 0.38f}},        // roman tunic
    {PrimitiveShape::Cube, {0.34f, 0.42f, 0.2f}, {0.0f, 0.72f, 0.0f}, {0.56f, 1.42f, 0.4f}},       // uniform
    {PrimitiveShape::Cube, {0.08f, 0.08f, 0.1f}, {0.0f, 0.72f, 0.0f}, {0.52f, 1.44f, 0.36f}},      // black suit
    {PrimitiveShape::Capsule, {0.95f, 0.85f, 0.12f}, {0.0f, 0.74f, 0.0f}, {0.62f, 1.5f, 0.52f}},   // hazmat suit
}};

// Weapons, under the right-hand weapon holder.
inline constexpr std::array<PartLook, eraCount> weapons{{
    {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}, {0.0f, 0.05f, 0.0f}, {0.24f, 0.22f, 0.24f}},
    {PrimitiveShape::Cube, {0.62f, 0.62f, 0.66f}, {0.0f, 0.2f, 0.0f}, {0.08f, 0.7f, 0.26f}},
    {PrimitiveShape::Cylinder, {0.55f, 0.36f, 0.18f}, {0.0f, 0.1f, 0.05f}, {0.06f, 1.0f, 0.06f}},
    {PrimitiveShape::Cylinder, {0.72f, 0.6f, 0.42f}, {0.0f, 0.05f, 0.3f}, {0.05f, 1.9f, 0.05f}, {80.0f, 0.0f, 0.0f}},
    {PrimitiveShape::Cube, {0.16f, 0.12f, 0.1f}, {0.0f, 0.05f, 0.3f}, {0.08f, 0.14f, 1.0f}},
    {PrimitiveShape::Cube, {0.05f, 0.05f, 0.06f}, {0.0f, 0.05f, 0.1f}, {0.07f, 0.14f, 0.3f}},
    {PrimitiveShape::Cylinder, {0.85f, 0.32f, 0.1f}, {0.0f, 0.05f, 0.3f}, {0.18f, 0.8f, 0.18f}, {90.0f, 0.0f, 0.0f}},
}};

// Head accessories of the player's members, under the head holder at the top of the head.
inline constexpr std::array<PartLook, headAccessoryCount> headAccessories{{
    {PrimitiveShape::Sphere, {0.6f, 0.6f, 0.64f}, {0.0f, 0.0f, 0.0f}, {0.42f, 0.24f, 0.42f}},    // viking helmet
    {PrimitiveShape::Cube, {0.86f, 0.2f, 0.14f}, {0.0f, 0.1f, -0.12f}, {0.08f, 0.42f, 0.16f}},   // feather
    {PrimitiveShape::Cylinder, {0.86f, 0.7f, 0.24f}, {0.0f, 0.0f, 0.0f}, {0.4f, 0.16f, 0.4f}},   // roman helmet
    {PrimitiveShape::Sphere, {0.3f, 0.38f, 0.18f}, {0.0f, 0.0f, 0.0f}, {0.44f, 0.26f, 0.44f}},   // soldier helmet
    {PrimitiveShape::Cube, {0.02f, 0.02f, 0.02f}, {0.0f, -0.1f, 0.17f}, {0.34f, 0.07f, 0.06f}},  // sunglasses
}};

// The spinning model of each era's thrown object.
inline constexpr std::array<PartLook, eraCount> thrown{{
    {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}, {}, {0.3f, 0.28f, 0.3f}},
    {PrimitiveShape::Cube, {0.62f, 0.62f, 0.66f}, {}, {0.1f, 0.55f, 0.32f}},
    {PrimitiveShape::Cylinder, {0.55f, 0.36f, 0.18f}, {}, {0.04f, 0.8f, 0.04f}, {90.0f, 0.0f, 0.0f}},
    {PrimitiveShape::Cylinder, {0.72f, 0.6f, 0.42f}, {}, {0.05f, 1.5f, 0.05f}, {90.0f, 0.0f, 0.0f}},
    {PrimitiveShape::Sphere, {1.0f, 0.85f, 0.3f}, {}, {0.14f, 0.14f, 0.14f}},
    {PrimitiveShape::Sphere, {1.0f, 0.75f, 0.2f}, {}, {0.12f, 0.12f, 0.12f}},
    {PrimitiveShape::Sphere, {1.0f, 0.45f, 0.05f}, {}, {0.6f, 0.6f, 0.6f}},
}};

}  // namespace era_look
