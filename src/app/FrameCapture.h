#pragma once
#include "app/RgbaImage.h"

// Reads the picture just drawn (the back buffer, before it is shown) as an opaque RGBA image, top row first.
class FrameCapture {
public:
    static RgbaImage read(int width, int height);
};
