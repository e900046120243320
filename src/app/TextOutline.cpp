#include "app/TextOutline.h"

#include <cmath>
#include <vector>

namespace {

// The text's coverage (0..1) with a clear margin around it wide enough for every copy's reads.
struct Coverage {
    int margin;
    int width;
    std::vector<float> values;

    Coverage(const RgbaImage& text, int marginPixels)
        : margin(marginPixels),
          width(text.width + 2 * marginPixels),
          values(static_cast<std::size_t>(width) * static_cast<std::size_t>(text.height + 2 * marginPixels), 0.0f) {
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x) at(x, y) = static_cast<float>(text.pixel(x, y)[3]) / 255.0f;
    }
    float& at(int x, int y) { return values[static_cast<std::size_t>((y + margin) * width + x + margin)]; }
};

}  // namespace

int TextOutline::padding(float radius) { return static_cast<int>(std::ceil(radius)) + 1; }

// Each copy is the text moved by a fixed offset, read between texel centres as linear filtering reads it: the
// same four weights for every pixel. What the copies leave of what lies beneath multiplies up.
RgbaImage TextOutline::around(const RgbaImage& text, float radius) {
    const int pad = padding(radius);
    RgbaImage outline(text.width + 2 * pad, text.height + 2 * pad);
    Coverage coverage(text, 2 * pad + 1);
    std::vector<float> clear(static_cast<std::size_t>(outline.width) * static_cast<std::size_t>(outline.height), 1.0f);
    for (int step = 0; step < 8; ++step) {
        const float angle = static_cast<float>(step) * 0.785398f;
        // The text's point under pixel (x, y) is (x + shiftX, y + shiftY).
        const float shiftX = -static_cast<float>(pad) - std::cos(angle) * radius;
        const float shiftY = -static_cast<float>(pad) - std::sin(angle) * radius;
        const int left = static_cast<int>(std::floor(shiftX));
        const int top = static_cast<int>(std::floor(shiftY));
        const float across = shiftX - static_cast<float>(left);
        const float down = shiftY - static_cast<float>(top);
        const float w00 = (1 - across) * (1 - down), w10 = across * (1 - down);
        const float w01 = (1 - across) * down, w11 = across * down;
        for (int y = 0; y < outline.height; ++y) {
            const float* upper = &coverage.at(left, y + top);
            const float* lower = &coverage.at(left, y + top + 1);
            float* row = &clear[static_cast<std::size_t>(y) * static_cast<std::size_t>(outline.width)];
            for (int x = 0; x < outline.width; ++x)
                row[x] *= 1.0f - (w00 * upper[x] + w10 * upper[x + 1] + w01 * lower[x] + w11 * lower[x + 1]);
        }
    }
    for (int y = 0; y < outline.height; ++y)
        for (int x = 0; x < outline.width; ++x) {
            uint8_t* out = outline.pixel(x, y);
            out[0] = out[1] = out[2] = 255;
            const float left = clear[static_cast<std::size_t>(y) * static_cast<std::size_t>(outline.width) + x];
            out[3] = static_cast<uint8_t>(std::lround((1.0f - left) * 255.0f));
        }
    return outline;
}
