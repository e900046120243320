/*
 * A plain colour value usable in constant expressions. Built without arguments it is opaque white,
 * and leaving out alpha also gives an opaque colour.
 */
#pragma once

// An RGBA colour with channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    constexpr bool operator==(const Color&) const = default;
};
