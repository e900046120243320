#pragma once
#include <array>
#include <span>
#include <string_view>

#include "common/EraTable.h"
#include "content/PartLook.h"

// What the members wear and carry in each era, and what they throw: distinct shapes and colours, so that a crowd
// visibly changes with its era. Indexed like the name tables of EraTable.h (era - 1, or head accessory).
namespace era_look {

using host::PrimitiveShape;

// One piece of an era's outfit, placed from the feet of a member model; hats are left to the head accessories of
// the members that wear those.
struct OutfitPiece {
    std::string_view name;
    PartLook look;
    bool isHat = false;
};

inline constexpr Color fur{0.55f, 0.36f, 0.2f};
inline constexpr Color tunicRed{0.6f, 0.22f, 0.14f};
inline constexpr Color buckskin{0.82f, 0.62f, 0.4f};
inline constexpr Color romanRed{0.75f, 0.1f, 0.1f};
inline constexpr Color romanGold{0.86f, 0.7f, 0.24f};
inline constexpr Color olive{0.34f, 0.42f, 0.2f};
inline constexpr Color suitBlack{0.08f, 0.08f, 0.1f};
inline constexpr Color hazmatYellow{0.95f, 0.85f, 0.12f};
inline constexpr Color leather{0.3f, 0.2f, 0.1f};
inline constexpr Color ironGrey{0.6f, 0.6f, 0.64f};
inline constexpr Color ivory{0.95f, 0.92f, 0.8f};
inline constexpr Color featherRed{0.86f, 0.2f, 0.14f};

// The pieces leave the shirt and sleeves, in the crowd's colour, in sight.
inline constexpr std::array<OutfitPiece, 3> cavemanPieces{{
    {"Fur", {PrimitiveShape::Cube, fur, {0.0f, 1.28f, 0.0f}, {0.5f, 0.26f, 0.31f}, {0.0f, 0.0f, 24.0f}}},
    {"Loincloth", {PrimitiveShape::Cube, fur, {0.0f, 0.95f, 0.0f}, {0.44f, 0.24f, 0.3f}}},
    {"Hair", {PrimitiveShape::Sphere, leather, {0.0f, 1.78f, -0.03f}, {0.42f, 0.22f, 0.42f}}},
}};
inline constexpr std::array<OutfitPiece, 6> vikingPieces{{
    {"Tunic", {PrimitiveShape::Cube, tunicRed, {0.0f, 0.95f, 0.0f}, {0.46f, 0.26f, 0.3f}}},
    {"Belt", {PrimitiveShape::Cube, leather, {0.0f, 1.07f, 0.0f}, {0.48f, 0.07f, 0.3f}}},
    {"Cape", {PrimitiveShape::Cube, tunicRed, {0.0f, 1.12f, -0.17f}, {0.26f, 0.56f, 0.05f}}},
    {"Helmet", {PrimitiveShape::Sphere, ironGrey, {0.0f, 1.78f, 0.0f}, {0.43f, 0.26f, 0.43f}}, true},
    {"Horn", {PrimitiveShape::Cone, ivory, {0.22f, 1.9f, 0.0f}, {0.09f, 0.22f, 0.09f}, {0.0f, 0.0f, -35.0f}}, true},
    {"Horn", {PrimitiveShape::Cone, ivory, {-0.22f, 1.9f, 0.0f}, {0.09f, 0.22f, 0.09f}, {0.0f, 0.0f, 35.0f}}, true},
}};
inline constexpr std::array<OutfitPiece, 4> nativePieces{{
    {"Fringe", {PrimitiveShape::Cube, buckskin, {0.0f, 1.41f, 0.0f}, {0.5f, 0.1f, 0.31f}}},
    {"Leggings", {PrimitiveShape::Cube, buckskin, {0.0f, 0.95f, 0.0f}, {0.44f, 0.24f, 0.3f}}},
    {"Headband", {PrimitiveShape::Cylinder, featherRed, {0.0f, 1.72f, 0.0f}, {0.42f, 0.06f, 0.42f}}, true},
    {"Feather", {PrimitiveShape::Cube, featherRed, {0.0f, 1.92f, -0.17f}, {0.06f, 0.34f, 0.1f}}, true},
}};
inline constexpr std::array<OutfitPiece, 5> romanPieces{{
    {"Skirt", {PrimitiveShape::Cube, romanRed, {0.0f, 0.95f, 0.0f}, {0.48f, 0.26f, 0.31f}}},
    {"Breastplate", {PrimitiveShape::Cube, romanGold, {0.0f, 1.26f, 0.15f}, {0.36f, 0.3f, 0.04f}}},
    {"Cape", {PrimitiveShape::Cube, romanRed, {0.0f, 1.12f, -0.17f}, {0.26f, 0.56f, 0.05f}}},
    {"Helmet", {PrimitiveShape::Cylinder, romanGold, {0.0f, 1.78f, 0.0f}, {0.42f, 0.2f, 0.42f}}, true},
    {"Crest", {PrimitiveShape::Cube, romanRed, {0.0f, 1.93f, 0.0f}, {0.07f, 0.16f, 0.38f}}, true},
}};
inline constexpr std::array<OutfitPiece, 4> soldierPieces{{
    {"Belt", {PrimitiveShape::Cube, olive, {0.0f, 1.04f, 0.0f}, {0.48f, 0.1f, 0.3f}}},
    {"Strap", {PrimitiveShape::Cube, olive, {0.0f, 1.25f, 0.0f}, {0.08f, 0.56f, 0.31f}, {0.0f, 0.0f, 32.0f}}},
    {"Pack", {PrimitiveShape::Cube, olive, {0.0f, 1.2f, -0.21f}, {0.26f, 0.3f, 0.16f}}},
    {"Helmet", {PrimitiveShape::Sphere, olive, {0.0f, 1.78f, 0.0f}, {0.46f, 0.28f, 0.46f}}, true},
}};
inline constexpr std::array<OutfitPiece, 5> agentPieces{{
    {"Lapel", {PrimitiveShape::Cube, suitBlack, {-0.16f, 1.22f, 0.13f}, {0.14f, 0.46f, 0.04f}}},
    {"Lapel", {PrimitiveShape::Cube, suitBlack, {0.16f, 1.22f, 0.13f}, {0.14f, 0.46f, 0.04f}}},
    {"Belt", {PrimitiveShape::Cube, suitBlack, {0.0f, 1.0f, 0.0f}, {0.42f, 0.26f, 0.28f}}},
    {"Tie", {PrimitiveShape::Cube, suitBlack, {0.0f, 1.3f, 0.145f}, {0.06f, 0.3f, 0.02f}}},
    {"Glasses", {PrimitiveShape::Cube, suitBlack, {0.0f, 1.68f, 0.18f}, {0.34f, 0.07f, 0.06f}}, true},
}};
inline constexpr std::array<OutfitPiece, 4> hazmatPieces{{
    {"Tank", {PrimitiveShape::Cylinder, hazmatYellow, {0.0f, 1.24f, -0.21f}, {0.24f, 0.44f, 0.24f}}},
    {"Trousers", {PrimitiveShape::Cube, hazmatYellow, {0.0f, 0.97f, 0.0f}, {0.44f, 0.26f, 0.3f}}},
    {"Mask", {PrimitiveShape::Sphere, hazmatYellow, {0.0f, 1.66f, 0.01f}, {0.46f, 0.46f, 0.46f}}},
    {"Visor", {PrimitiveShape::Cube, suitBlack, {0.0f, 1.68f, 0.2f}, {0.28f, 0.12f, 0.06f}}},
}};

// Outfits, directly under a member model whose origin is at its feet: each era's pieces over the figure.
inline constexpr std::array<std::span<const OutfitPiece>, eraCount> outfits{
    cavemanPieces, vikingPieces, nativePieces, romanPieces, soldierPieces, agentPieces, hazmatPieces};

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
