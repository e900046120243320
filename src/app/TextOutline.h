#pragma once
#include "app/RgbaImage.h"

// The outline of a rasterised text, made once and drawn as one picture: the letters' coverage repeated `radius`
// pixels away in eight directions (every 45 degrees) and laid over each other, as drawing the eight copies blended
// would leave it. White, its alpha the outline's; the picture is larger than the text by `padding(radius)` on each
// side.
class TextOutline {
public:
    static int padding(float radius);
    static RgbaImage around(const RgbaImage& text, float radius);
};
