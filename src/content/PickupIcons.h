/*
 * Holds the pickup and weapon icons as compile-time tables of coloured primitives. The pieces of a
 * table are placed around one common centre, and the Icon span gives tables of different lengths a
 * single type without copying them. Neighbouring pieces are sized to touch or overlap slightly, so
 * moving or resizing one can open a gap.
 */
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "content/PartLook.h"

// The 3D icons of the pickups, each built from a few primitives around its centre and about a unit across, so that
// a pickup tells what it gives by its shape: a double chevron for speed, an hourglass for years, a sword for damage,
// three bullets for fire rate, a breastplate for armor, a coin, and the arena's weapons.
namespace pickup_icons {

using host::PrimitiveShape;

// Names repeat within an icon, as with the four "Chevron" bars, so a name does not identify a
// piece.
struct Piece {
    std::string_view name;
    PartLook look;
};
using Icon = std::span<const Piece>;

// Icons share these colours: steel serves the damage sword and three of the weapons, and yearGold
// also marks the coin, so a change shows in several icons.
inline constexpr Color speedYellow{1.0f, 0.9f, 0.2f};
inline constexpr Color yearGold{1.0f, 0.7f, 0.1f};
inline constexpr Color damageRed{0.95f, 0.15f, 0.15f};
inline constexpr Color fireOrange{1.0f, 0.5f, 0.1f};
inline constexpr Color glass{0.85f, 0.92f, 1.0f};
inline constexpr Color steel{0.78f, 0.8f, 0.85f};
inline constexpr Color armorBlue{0.35f, 0.55f, 0.95f};
inline constexpr Color coinGold{1.0f, 0.82f, 0.15f};
inline constexpr Color handleWood{0.5f, 0.33f, 0.18f};
inline constexpr Color gunMetal{0.2f, 0.22f, 0.25f};

inline constexpr Vec3 chevronBar{0.14f, 0.45f, 0.14f};

// The bars of a pair lean 45 degrees in opposite directions to meet at a point: half a length,
// 0.225, spans 0.16 of height at that angle, which brings bars centred at 0.18 and -0.18 within
// about 0.02 of the middle line.
inline constexpr std::array<Piece, 4> speed{{
    {"Chevron", {PrimitiveShape::Cube, speedYellow, {0.1f, 0.18f, 0.0f}, chevronBar, {0.0f, 0.0f, 45.0f}}},
    {"Chevron", {PrimitiveShape::Cube, speedYellow, {0.1f, -0.18f, 0.0f}, chevronBar, {0.0f, 0.0f, -45.0f}}},
    {"Chevron", {PrimitiveShape::Cube, speedYellow, {-0.2f, 0.18f, 0.0f}, chevronBar, {0.0f, 0.0f, 45.0f}}},
    {"Chevron", {PrimitiveShape::Cube, speedYellow, {-0.2f, -0.18f, 0.0f}, chevronBar, {0.0f, 0.0f, -45.0f}}},
}};
// The upper cone is turned over so that the points meet at the neck: heights of 0.34 centred at
// 0.16 and -0.16 overlap by 0.02.
inline constexpr std::array<Piece, 4> years{{
    {"Top", {PrimitiveShape::Cylinder, yearGold, {0.0f, 0.36f, 0.0f}, {0.5f, 0.08f, 0.5f}}},
    {"Upper Glass", {PrimitiveShape::Cone, glass, {0.0f, 0.16f, 0.0f}, {0.42f, 0.34f, 0.42f}, {180.0f, 0.0f, 0.0f}}},
    {"Lower Glass", {PrimitiveShape::Cone, yearGold, {0.0f, -0.16f, 0.0f}, {0.42f, 0.34f, 0.42f}}},
    {"Bottom", {PrimitiveShape::Cylinder, yearGold, {0.0f, -0.36f, 0.0f}, {0.5f, 0.08f, 0.5f}}},
}};
inline constexpr std::array<Piece, 4> damage{{
    {"Blade", {PrimitiveShape::Cube, steel, {0.0f, 0.12f, 0.0f}, {0.14f, 0.62f, 0.05f}}},
    {"Point", {PrimitiveShape::Cone, steel, {0.0f, 0.5f, 0.0f}, {0.14f, 0.14f, 0.05f}}},
    {"Guard", {PrimitiveShape::Cube, damageRed, {0.0f, -0.2f, 0.0f}, {0.46f, 0.08f, 0.1f}}},
    {"Grip", {PrimitiveShape::Cube, damageRed, {0.0f, -0.36f, 0.0f}, {0.09f, 0.24f, 0.09f}}},
}};
// A tip sits 0.27 above its cylinder's centre: half of 0.4 plus half of 0.14.
inline constexpr std::array<Piece, 6> fireRate{{
    {"Bullet", {PrimitiveShape::Cylinder, fireOrange, {-0.22f, -0.05f, 0.0f}, {0.14f, 0.4f, 0.14f}}},
    {"Tip", {PrimitiveShape::Cone, fireOrange, {-0.22f, 0.22f, 0.0f}, {0.14f, 0.14f, 0.14f}}},
    {"Bullet", {PrimitiveShape::Cylinder, fireOrange, {0.0f, 0.0f, 0.0f}, {0.14f, 0.4f, 0.14f}}},
    {"Tip", {PrimitiveShape::Cone, fireOrange, {0.0f, 0.27f, 0.0f}, {0.14f, 0.14f, 0.14f}}},
    {"Bullet", {PrimitiveShape::Cylinder, fireOrange, {0.22f, -0.05f, 0.0f}, {0.14f, 0.4f, 0.14f}}},
    {"Tip", {PrimitiveShape::Cone, fireOrange, {0.22f, 0.22f, 0.0f}, {0.14f, 0.14f, 0.14f}}},
}};
inline constexpr std::array<Piece, 3> armor{{
    {"Plate", {PrimitiveShape::Cube, armorBlue, {0.0f, 0.0f, 0.0f}, {0.56f, 0.6f, 0.22f}}},
    {"Shoulder", {PrimitiveShape::Sphere, armorBlue, {-0.34f, 0.26f, 0.0f}, {0.26f, 0.22f, 0.26f}}},
    {"Shoulder", {PrimitiveShape::Sphere, armorBlue, {0.34f, 0.26f, 0.0f}, {0.26f, 0.22f, 0.26f}}},
}};
// The size applies before the turn, so 0.1 becomes the thickness along z; the mark is 0.12 deep
// and stands out 0.01 from both faces.
inline constexpr std::array<Piece, 2> coin{{
    {"Coin", {PrimitiveShape::Cylinder, coinGold, {}, {0.6f, 0.1f, 0.6f}, {90.0f, 0.0f, 0.0f}}},
    {"Mark", {PrimitiveShape::Cube, yearGold, {0.0f, 0.0f, 0.0f}, {0.14f, 0.3f, 0.12f}}},
}};
// Lies along z, unlike the upright damage sword: the blade runs from -0.3 to 0.7 and the grip
// behind it.
inline constexpr std::array<Piece, 3> sword{{
    {"Blade", {PrimitiveShape::Cube, steel, {0.0f, 0.0f, 0.2f}, {0.12f, 0.05f, 1.0f}}},
    {"Guard", {PrimitiveShape::Cube, gunMetal, {0.0f, 0.0f, -0.32f}, {0.4f, 0.08f, 0.08f}}},
    {"Grip", {PrimitiveShape::Cube, handleWood, {0.0f, 0.0f, -0.5f}, {0.08f, 0.08f, 0.3f}}},
}};
inline constexpr std::array<Piece, 2> shovel{{
    {"Handle", {PrimitiveShape::Cylinder, handleWood, {0.0f, 0.0f, -0.15f}, {0.07f, 1.0f, 0.07f}, {90.0f, 0.0f, 0.0f}}},
    {"Blade", {PrimitiveShape::Cube, steel, {0.0f, 0.0f, 0.5f}, {0.4f, 0.05f, 0.4f}}},
}};
inline constexpr std::array<Piece, 3> shuriken{{
    {"Arm", {PrimitiveShape::Cube, steel, {}, {0.9f, 0.05f, 0.16f}, {0.0f, 45.0f, 0.0f}}},
    {"Arm", {PrimitiveShape::Cube, steel, {}, {0.9f, 0.05f, 0.16f}, {0.0f, -45.0f, 0.0f}}},
    {"Hub", {PrimitiveShape::Cylinder, gunMetal, {}, {0.24f, 0.08f, 0.24f}}},
}};
// The parts overlap by 0.05 along z: the stock ends at -0.15 where the body starts at -0.2, and
// the barrel starts at 0.25 inside the body's end at 0.3.
inline constexpr std::array<Piece, 3> rifle{{
    {"Stock", {PrimitiveShape::Cube, handleWood, {0.0f, -0.04f, -0.4f}, {0.14f, 0.22f, 0.5f}}},
    {"Body", {PrimitiveShape::Cube, gunMetal, {0.0f, 0.0f, 0.05f}, {0.14f, 0.16f, 0.5f}}},
    {"Barrel", {PrimitiveShape::Cylinder, gunMetal, {0.0f, 0.03f, 0.55f}, {0.06f, 0.6f, 0.06f}, {90.0f, 0.0f, 0.0f}}},
}};

}  // namespace pickup_icons
