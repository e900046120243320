#pragma once
#include <optional>

#include "common/Vec3.h"

namespace host {

// A line in a collider shape's own frame (the shape centred on the origin, unrotated, at its final size), starting
// at `origin` and running along a unit `direction`, and the stretch of it inside a box, a sphere or a capsule.
// The stretches are worked out in closed form, so a line that starts on a surface, or a hair's breadth from it,
// finds that surface at distance 0 or that hair's breadth.
class LocalRay {
public:
    // The part of the line inside a shape: distances from the origin along the direction (negative behind it)
    // where it enters and where it leaves, and the shape's outward unit normal where it enters.
    struct Span {
        float enter;
        float exit;
        Vec3 entryNormal;
    };

    LocalRay(Vec3 origin, Vec3 direction) : origin_(origin), direction_(direction) {}

    Vec3 at(float distance) const { return origin_ + direction_ * distance; }

    std::optional<Span> throughBox(Vec3 halfExtents) const;
    std::optional<Span> throughSphere(float radius) const;
    // The capsule lies along y: the points within `radius` of the segment from -halfHeight to +halfHeight.
    std::optional<Span> throughCapsule(float radius, float halfHeight) const;

private:
    std::optional<Span> throughSphereAt(Vec3 centre, float radius) const;
    std::optional<Span> throughCapsuleBody(float radius, float halfHeight) const;

    Vec3 origin_;
    Vec3 direction_;
};

}  // namespace host
