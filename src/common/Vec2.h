/*
 * A small value type with component-wise arithmetic. The binary operators return new vectors,
 * while += changes its own object.
 */
#pragma once
#include <cmath>

// A 2D vector: screen positions in pixels (origin bottom-left) and stick values.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared limit.
    constexpr float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        const float len = length();
        // A stick at rest has length 0, so this yields the zero vector instead of NaN from 0 / 0.
        return len > 1e-5f ? *this / len : zero();
    }
};
