#pragma once
#include "common/Color.h"
#include "common/Vec3.h"
#include "content/GroundLook.h"
#include "content/LevelLayout.h"
#include "host/core/GameObject.h"

// The look of a play area beyond its game objects, from its level data (see GroundLook): the ground as a checker of
// tiles, which makes movement visible, the land beyond out to the fog, and trees and rocks on it. None of it
// collides or blocks the navigation.
class LayoutLookBuilder {
public:
    static constexpr float landReach = 220.0f;  // how far the land reaches beyond the ground's edges

    // Tiles, land and scenery of a level layout.
    static void build(host::GameObject& layoutObject, const LevelLayout& layout);
    // Tiles over the ground from `min` to `max` (x and z; y is the ground's top), in `ground` and the look's colour,
    // in patches of 4 x 4 that divide each side evenly.
    static void addTiles(host::GameObject& parent, Vec3 min, Vec3 max, Color ground, const GroundLook& look);
    // Trees and rocks on the ground at height min.y, in the look's band round the rectangle from `min` to `max`.
    static void addScenery(host::GameObject& parent, Vec3 min, Vec3 max, const GroundLook& look);

private:
    static void addLand(host::GameObject& layoutObject, const LevelLayout& layout);
};
