#pragma once
#include <algorithm>
#include <cmath>

#include "common/Color.h"

// Contrast between colours as the usual accessibility rule measures it: relative luminance of sRGB colours,
// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
namespace ui_contrast {

inline double linear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

inline double ratio(Color a, Color b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` laid over the opaque `below` at top's alpha.
inline Color over(Color top, Color below) {
    const auto mix = [&top](float t, float b) { return top.a * t + (1.0f - top.a) * b; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1.0f};
}

}  // namespace ui_contrast
