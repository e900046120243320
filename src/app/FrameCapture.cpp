/*
 * Copies the drawn pixels out of OpenGL and turns them into an upright, opaque image.
 */
#include "app/FrameCapture.h"

#include <algorithm>

#include "app/Gl.h"

RgbaImage FrameCapture::read(int width, int height) {
    RgbaImage bottomUp(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    RgbaImage image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // OpenGL hands over the bottom row first, so row 0 of the result comes from row height - 1.
    for (int y = 0; y < height; ++y) std::copy_n(bottomUp.pixel(0, height - 1 - y), rowBytes, image.pixel(0, y));
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}
