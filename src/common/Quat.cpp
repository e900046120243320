#include "Quat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numbers>

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

// Turn about an axis of unit length (no normalisation needed).
Quat aboutUnitAxis(Vec3 unit, float degrees) {
    const float half = degrees * degToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

// Right axis of a rotation looking along the unit vector f: across `up` and f, or across the world forward and f
// when f is parallel to up.
inline Vec3 rightAxis(Vec3 f, Vec3 up) {
    const Vec3 r = cross(up, f).normalized();
    return r.sqrLength() == 0.0f ? cross(Vec3::forward(), f).normalized() : r;
}

// The rotation matrix with columns r, u = f x r and f as a quaternion, before normalisation.
inline Quat fromAxes(Vec3 r, Vec3 f) {
    const Vec3 u = cross(f, r);
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

Quat rotationFromEuler(Vec3 degrees) {
    const Quat aboutY = aboutUnitAxis(Vec3::up(), degrees.y);
    const Quat aboutX = aboutUnitAxis(Vec3::right(), degrees.x);
    const Quat aboutZ = aboutUnitAxis(Vec3::forward(), degrees.z);
    return aboutY * aboutX * aboutZ;
}
}  // namespace

Quat Quat::fromAxisAngle(Vec3 axis, float degrees) { return aboutUnitAxis(axis.normalized(), degrees); }

// Many objects turn by the same angles in a frame (every spinning projectile or gem of a kind at a fixed frame
// time), so the last conversion is kept and reused while the angles are the same to the bit.
Quat Quat::fromEuler(Vec3 degrees) {
    using Bits = std::array<uint32_t, 3>;
    thread_local Bits lastDegrees{};
    thread_local Quat lastRotation{};
    const Bits bits{std::bit_cast<uint32_t>(degrees.x), std::bit_cast<uint32_t>(degrees.y),
                    std::bit_cast<uint32_t>(degrees.z)};
    if (bits != lastDegrees) {
        lastDegrees = bits;
        lastRotation = rotationFromEuler(degrees);
    }
    return lastRotation;
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f.sqrLength() == 0.0f) return identity();
    return fromAxes(rightAxis(f, up), f).normalized();
}

// The steps of lookRotation, each taken for a group of rotations before the next, so that the square roots and
// divisions of different rotations run side by side rather than one chain after another.
void Quat::lookRotations(std::span<const Vec3> forwards, Vec3 up, std::span<Quat> into) {
    constexpr std::size_t group = 8;
    std::array<Vec3, group> f;
    std::array<Vec3, group> r;
    for (std::size_t begin = 0; begin < forwards.size(); begin += group) {
        const std::size_t count = std::min(group, forwards.size() - begin);
        for (std::size_t i = 0; i < count; ++i) f[i] = forwards[begin + i].normalized();
        for (std::size_t i = 0; i < count; ++i) r[i] = rightAxis(f[i], up);  // zero, and unused, for a zero f
        for (std::size_t i = 0; i < count; ++i)
            into[begin + i] = f[i].sqrLength() == 0.0f ? identity() : fromAxes(r[i], f[i]).normalized();
    }
}

Quat Quat::nlerp(Quat a, Quat b, float t) {
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const Quat blended{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return blended.normalized();
}

float Quat::angleBetween(Quat a, Quat b) {
    const float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    return 2.0f * std::acos(d) * radToDeg;
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    const float t = maxDegrees / angle;
    // Spherical interpolation by the fraction t.
    float cosTheta = dot(from, to);
    if (cosTheta < 0.0f) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosTheta = -cosTheta;
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    if (sinTheta < 1e-6f) return nlerp(from, to, t);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quat{from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb, from.w * wa + to.w * wb}
        .normalized();
}

namespace {
// The inverse of fromEuler (y * x * z): the angles read back from the rotation matrix. Near the poles of x the
// turns about y and z are one, and y takes it all.
float eulerSinX(const Quat& q) { return std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f); }

bool isEulerLocked(float sinX) { return std::fabs(sinX) > 0.99999f; }

float eulerXFor(float sinX) {
    return wrapDegrees(isEulerLocked(sinX) ? std::copysign(90.0f, sinX) : std::asin(sinX) * radToDeg);
}

float eulerYFor(const Quat& q, float sinX) {
    const float ey = isEulerLocked(sinX)
                         ? std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z))
                         : std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    return wrapDegrees(ey * radToDeg);
}

float eulerZFor(const Quat& q, float sinX) {
    const float ez =
        isEulerLocked(sinX) ? 0.0f : std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return wrapDegrees(ez * radToDeg);
}
}  // namespace

Vec3 Quat::euler() const {
    const float sinX = eulerSinX(*this);
    return {eulerXFor(sinX), eulerYFor(*this, sinX), eulerZFor(*this, sinX)};
}

float Quat::eulerX() const { return eulerXFor(eulerSinX(*this)); }

float Quat::eulerY() const { return eulerYFor(*this, eulerSinX(*this)); }

float Quat::eulerZ() const { return eulerZFor(*this, eulerSinX(*this)); }
