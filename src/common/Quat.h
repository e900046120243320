#pragma once
#include <cmath>
#include <span>

#include "Vec3.h"

// A rotation as a unit quaternion. Euler angles are in degrees, applied about z, then x, then y.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quat identity() { return {}; }
    static Quat fromAxisAngle(Vec3 axis, float degrees);
    static Quat fromEuler(Vec3 degrees);
    // Rotation whose forward (+z) looks along `forward`, with its up as close to `up` as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // lookRotation of each forward, into the same place of `into` (at least as long): the very bits of one by one,
    // in less time.
    static void lookRotations(std::span<const Vec3> forwards, Vec3 up, std::span<Quat> into);
    // Normalised linear blend from a to b (taking the shorter way round).
    static Quat nlerp(Quat a, Quat b, float t);
    // Spherical blend from a to b, rotating at most `maxDegrees`.
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static float angleBetween(Quat a, Quat b);

    // Euler angles in degrees, each in [0, 360).
    Vec3 euler() const;
    // One of euler()'s angles alone, for less work.
    float eulerX() const;
    float eulerY() const;
    float eulerZ() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    // The products and the normalisation run for every world pose and every turn, so they are inline.
    // Most inputs are unit already (turns of unit rotations), and those come back without a square root or division.
    Quat normalized() const {
        const float sqrLen = x * x + y * y + z * z + w * w;
        if (hasUnitRoot(sqrLen)) return *this;
        const float len = std::sqrt(sqrLen);
        if (len < 1e-8f) return identity();
        return {x / len, y / len, z / len, w / len};
    }
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    bool operator==(const Quat&) const = default;
};

inline float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
