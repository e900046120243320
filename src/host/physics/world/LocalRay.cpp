#include "host/physics/world/LocalRay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace host {

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
// Direction parts below this count as running along a box's faces (or a capsule's axis).
constexpr float parallel = 1e-7f;
constexpr std::array<float Vec3::*, 3> axes{&Vec3::x, &Vec3::y, &Vec3::z};

// The stretch of the line origin + t * direction (t along a unit direction) between the planes at -half and +half
// of one axis; the whole line when it runs along them in between.
std::optional<LocalRay::Span> betweenPlanes(float origin, float direction, float half) {
    if (std::fabs(direction) < parallel) {
        if (std::fabs(origin) > half) return std::nullopt;
        return LocalRay::Span{-infinity, infinity, {}};
    }
    const float facing = direction > 0.0f ? -half : half;  // the plane the line crosses first
    return LocalRay::Span{(facing - origin) / direction, (-facing - origin) / direction, {}};
}

// The part of both stretches; an empty part is none.
std::optional<LocalRay::Span> overlap(const LocalRay::Span& a, const LocalRay::Span& b) {
    const LocalRay::Span& later = b.enter > a.enter ? b : a;
    const LocalRay::Span both{later.enter, std::min(a.exit, b.exit), later.entryNormal};
    if (both.enter > both.exit) return std::nullopt;
    return both;
}

}  // namespace

std::optional<LocalRay::Span> LocalRay::throughBox(Vec3 halfExtents) const {
    std::optional<Span> inside = Span{-infinity, infinity, {}};
    for (float Vec3::*axis : axes) {
        std::optional<Span> slab = betweenPlanes(origin_.*axis, direction_.*axis, halfExtents.*axis);
        if (!slab) return std::nullopt;
        slab->entryNormal.*axis = direction_.*axis > 0.0f ? -1.0f : 1.0f;
        inside = overlap(*inside, *slab);
        if (!inside) return std::nullopt;
    }
    return inside;
}

std::optional<LocalRay::Span> LocalRay::throughSphere(float radius) const { return throughSphereAt({}, radius); }

// Measured from the point of the line nearest the centre, which keeps the precision for lines starting far away.
std::optional<LocalRay::Span> LocalRay::throughSphereAt(Vec3 centre, float radius) const {
    const float nearest = dot(centre - origin_, direction_);
    const float missBy = (at(nearest) - centre).sqrLength();
    if (missBy > radius * radius) return std::nullopt;
    const float halfChord = std::sqrt(radius * radius - missBy);
    const float enter = nearest - halfChord;
    return Span{enter, nearest + halfChord, (at(enter) - centre).normalized()};
}

// The capsule is convex, so the line's stretch inside it is one piece: from the first entry into a cap or the
// body to the last exit.
std::optional<LocalRay::Span> LocalRay::throughCapsule(float radius, float halfHeight) const {
    std::optional<Span> whole;
    for (const std::optional<Span>& part :
         {throughSphereAt({0.0f, halfHeight, 0.0f}, radius), throughSphereAt({0.0f, -halfHeight, 0.0f}, radius),
          throughCapsuleBody(radius, halfHeight)}) {
        if (!part) continue;
        if (!whole) {
            whole = part;
            continue;
        }
        whole->enter = std::min(whole->enter, part->enter);
        whole->exit = std::max(whole->exit, part->exit);
    }
    if (!whole) return std::nullopt;
    const Vec3 entry = at(whole->enter);
    whole->entryNormal = (entry - Vec3{0.0f, std::clamp(entry.y, -halfHeight, halfHeight), 0.0f}).normalized();
    return whole;
}

// The cylinder between the caps' centres; its entry normal is left to throughCapsule.
std::optional<LocalRay::Span> LocalRay::throughCapsuleBody(float radius, float halfHeight) const {
    const std::optional<Span> slab = betweenPlanes(origin_.y, direction_.y, halfHeight);
    if (!slab) return std::nullopt;
    const float across = direction_.x * direction_.x + direction_.z * direction_.z;
    if (across < parallel * parallel) {
        if (origin_.x * origin_.x + origin_.z * origin_.z > radius * radius) return std::nullopt;
        return slab;
    }
    const float nearest = -(origin_.x * direction_.x + origin_.z * direction_.z) / across;
    const Vec3 closest = at(nearest);
    const float missBy = closest.x * closest.x + closest.z * closest.z;
    if (missBy > radius * radius) return std::nullopt;
    const float halfChord = std::sqrt((radius * radius - missBy) / across);
    return overlap(*slab, Span{nearest - halfChord, nearest + halfChord, {}});
}

}  // namespace host
