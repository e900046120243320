#pragma once
#include "common/Color.h"

// How a play area looks where the game does not care, from its level data: its ground as a checker of tiles, the
// land beyond it and the scenery standing there, which blocks nothing.
struct GroundLook {
    Color tileColor;        // every other tile; the others are the ground's own colour
    float tileSize = 5.0f;  // about: the tiles divide each side evenly
    Color landColor;
    int trees = 0;
    int rocks = 0;
    float sceneryBand = 0.0f;  // how far beyond the play area the scenery reaches
};
