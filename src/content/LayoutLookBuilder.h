#pragma once
#include "content/LevelLayout.h"
#include "host/GameObject.h"

// The look of a level layout beyond its game objects, from its level data: the ground as a checker of tiles (which
// makes movement visible), the land beyond the walls out to the fog, and trees and rocks on it. None of it collides
// or blocks the navigation.
class LayoutLookBuilder {
public:
    static constexpr float landReach = 220.0f;  // how far the land reaches beyond the ground's edges

    static void build(host::GameObject& layoutObject, const LevelLayout& layout);

private:
    static void addTiles(host::GameObject& layoutObject, const LevelLayout& layout);
    static void addLand(host::GameObject& layoutObject, const LevelLayout& layout);
    static void addScenery(host::GameObject& layoutObject, const LevelLayout& layout);
};
