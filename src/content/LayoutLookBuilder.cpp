/*
 * Dresses a layout with tiles, surrounding land and scenery, all built from plain shapes. build()
 * derives a square centred on the layout's origin and hands it to the tile and scenery steps,
 * while the land works from the layout itself. Tiles and scenery take any rectangle, so they can
 * be used without a level layout. Nothing is random: positions and sizes come from the running
 * index, and the same data gives the same picture each time.
 */
#include "content/LayoutLookBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/PartLook.h"
#include "content/SceneParts.h"

namespace {

using host::PrimitiveShape;

constexpr float landDrop = 0.03f;  // the land lies just below the ground's tiles
// Added to every scenery distance, so even an object at depth 0 of the band stands this far
// outside the rectangle.
constexpr float sceneryGap = 3.0f;
constexpr int mostPatchesAlong = 64;  // a very large ground gets larger tiles rather than ever more objects  // between
                                      // the walls and the nearest scenery
constexpr Color bark{0.4f, 0.27f, 0.14f};
constexpr Color needles{0.16f, 0.4f, 0.2f};
constexpr Color needlesLight{0.22f, 0.5f, 0.24f};
constexpr Color stone{0.52f, 0.5f, 0.48f};

// The fractional part of i times an irrational step: points spread evenly without a random generator.
float spread(int i, float step) {
    // With a step of 0.618 the indices 0, 1, 2 and 3 give about 0, 0.618, 0.236 and 0.854, so new
    // points keep falling into the gaps. The result is at least 0 and below 1.
    const float value = static_cast<float>(i) * step;
    return value - std::floor(value);
}

// The parts are laid out for a tree of height 1 and the parent scales them: at height 8 the
// crown's position of 0.5 lies 4 above the base.
void addTree(host::GameObject& parent, Vec3 at, float height) {
    host::GameObject& tree = scene_parts::placedChild(parent, "Tree", at, {}, {height, height, height});
    scene_parts::part(tree, "Trunk", {PrimitiveShape::Cylinder, bark, {0.0f, 0.15f, 0.0f}, {0.12f, 0.3f, 0.12f}});
    scene_parts::part(tree, "Crown", {PrimitiveShape::Cone, needles, {0.0f, 0.5f, 0.0f}, {0.6f, 0.55f, 0.6f}});
    scene_parts::part(tree, "Top", {PrimitiveShape::Cone, needlesLight, {0.0f, 0.78f, 0.0f}, {0.42f, 0.4f, 0.42f}});
}

}  // namespace

void LayoutLookBuilder::build(host::GameObject& layoutObject, const LevelLayout& layout) {
    const Vec3 min{-layout.halfSize, 0.0f, -layout.halfSize};
    const Vec3 max{layout.halfSize, 0.0f, layout.halfSize};
    addTiles(scene_parts::child(layoutObject, "Ground Tiles"), min, max, layout.groundColor, layout.look);
    addLand(layoutObject, layout);
    addScenery(scene_parts::child(layoutObject, "Scenery"), min, max, layout.look);
}

// Patches of 4 x 4 tiles, each one object showing both halves of the checker.
void LayoutLookBuilder::addTiles(host::GameObject& parent, Vec3 min, Vec3 max, Color ground, const GroundLook& look) {
    constexpr int tilesPerPatch = 4;
    const auto patchesAlong = [&look](float length) {
        // A side of 50 with tiles of 5 asks for 50 / 20 = 2.5 patches, rounded to 3, so each patch
        // is 16.7 long and its tiles about 4.2. The lower limit of 1 keeps a short side from
        // getting no patch, which would make the division below one by zero.
        return std::clamp(static_cast<int>(std::lround(length / (look.tileSize * tilesPerPatch))), 1, mostPatchesAlong);
    };
    const int across = patchesAlong(max.x - min.x);
    const int deep = patchesAlong(max.z - min.z);
    const Vec3 patch{(max.x - min.x) / static_cast<float>(across), 1.0f, (max.z - min.z) / static_cast<float>(deep)};
    for (int i = 0; i < across; ++i)
        for (int k = 0; k < deep; ++k) {
            // Patches are placed by their centre, hence the half step: three patches from -25 to
            // 25 sit at -16.7, 0 and 16.7.
            const Vec3 centre{min.x + patch.x * (static_cast<float>(i) + 0.5f), min.y,
                              min.z + patch.z * (static_cast<float>(k) + 0.5f)};
            host::GameObject& tiles = scene_parts::placedChild(parent, "Tiles", centre, {}, patch);
            scene_parts::show(tiles, PrimitiveShape::CheckerEven, ground);
            scene_parts::show(tiles, PrimitiveShape::CheckerOdd, look.tileColor);
        }
}

// Four floor strips around the ground, meeting at the corners without overlapping, just below the tiles.
void LayoutLookBuilder::addLand(host::GameObject& layoutObject, const LevelLayout& layout) {
    host::GameObject& land = scene_parts::child(layoutObject, "Land");
    const float h = layout.halfSize;
    const float outer = h + landReach;
    // For a half size of 50 the land runs from 50 to 270, so the strips are centred at 160. The
    // two along x are 540 long and take the corners; the two along z are only 100 long and fit
    // between them.
    const float middle = (h + outer) * 0.5f;
    const Vec3 alongX{outer * 2.0f, 1.0f, landReach};
    const Vec3 alongZ{landReach, 1.0f, h * 2.0f};
    const std::array<std::pair<Vec3, Vec3>, 4> strips{{{{0.0f, -landDrop, middle}, alongX},
                                                       {{0.0f, -landDrop, -middle}, alongX},
                                                       {{middle, -landDrop, 0.0f}, alongZ},
                                                       {{-middle, -landDrop, 0.0f}, alongZ}}};
    for (const auto& [centre, size] : strips) {
        host::GameObject& strip = scene_parts::placedChild(land, "Strip", centre, {}, size);
        // Both halves of the checker get the same colour, which makes the strip plain.
        scene_parts::show(strip, PrimitiveShape::CheckerEven, layout.look.landColor);
        scene_parts::show(strip, PrimitiveShape::CheckerOdd, layout.look.landColor);
    }
}

// Spread evenly round the rectangle, one side after the other, at depths across the band.
void LayoutLookBuilder::addScenery(host::GameObject& parent, Vec3 min, Vec3 max, const GroundLook& look) {
    // `out` picks the depth in the band and `along` the place on a side of the rectangle grown by
    // that depth. From -50 to 50 at a distance of 10, `along` runs from -60 to 60, so the corners
    // are reached too.
    const auto pointAt = [&](int i, float along, float out) {
        const float distance = sceneryGap + out * look.sceneryBand;
        const float x = min.x - distance + (max.x - min.x + 2.0f * distance) * along;
        const float z = min.z - distance + (max.z - min.z + 2.0f * distance) * along;
        // Consecutive indices go to different sides, which keeps the four sides within one object
        // of each other.
        switch (i % 4) {
            case 0: return Vec3{x, min.y, max.z + distance};
            case 1: return Vec3{max.x + distance, min.y, z};
            case 2: return Vec3{x, min.y, min.z - distance};
            default: return Vec3{min.x - distance, min.y, z};
        }
    };
    // Place, depth and height use different steps so that they do not rise and fall together.
    // Heights run from 4 to just under 8.
    for (int i = 0; i < look.trees; ++i)
        addTree(parent, pointAt(i, spread(i, 0.6180340f), spread(i, 0.7548777f)), 4.0f + 4.0f * spread(i, 0.4142136f));
    for (int i = 0; i < look.rocks; ++i) {
        const float size = 1.0f + 2.5f * spread(i, 0.3247180f);
        // The index is shifted by one side because spread(0, ...) is 0 for any step: without the
        // shift the first rock would stand exactly where the first tree does.
        scene_parts::part(parent, "Rock",
                          {PrimitiveShape::Sphere,
                           stone,
                           pointAt(i + 1, spread(i, 0.5698403f), spread(i, 0.8793852f)),
                           {size * 1.4f, size * 0.8f, size},
                           {0.0f, spread(i, 0.2360680f) * 360.0f, 0.0f}});
    }
}
