#include "app/FloorCover.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Patch {
    float minX, maxX, minZ, maxZ;
    bool meets(const Patch& o) const { return minX <= o.maxX && o.minX <= maxX && minZ <= o.maxZ && o.minZ <= maxZ; }
    // True when the insides meet (sharing an edge does not count), with a little room for rounding.
    bool overlaps(const Patch& o) const {
        constexpr float slack = 1e-3f;
        return minX < o.maxX - slack && o.minX < maxX - slack && minZ < o.maxZ - slack && o.minZ < maxZ - slack;
    }
};

// Points in the x-z plane, in double precision so that areas of patches side by side add up exactly enough.
struct Point {
    double x, z;
};
using Polygon = std::vector<Point>;

double areaOf(const Polygon& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return std::fabs(twice) * 0.5;
}

// The part of a convex polygon on the side of the line where inside(point) >= 0 (inside is linear).
template <typename Inside>
Polygon clipped(const Polygon& polygon, Inside inside) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const double da = inside(a);
        const double db = inside(b);
        if (da >= 0.0) kept.push_back(a);
        if ((da >= 0.0) != (db >= 0.0)) {
            const double t = da / (da - db);
            kept.push_back({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t});
        }
    }
    return kept;
}

double overlapArea(Polygon polygon, const Patch& patch) {
    polygon = clipped(polygon, [&](Point p) { return p.x - patch.minX; });
    polygon = clipped(polygon, [&](Point p) { return patch.maxX - p.x; });
    polygon = clipped(polygon, [&](Point p) { return p.z - patch.minZ; });
    polygon = clipped(polygon, [&](Point p) { return patch.maxZ - p.z; });
    return polygon.size() < 3 ? 0.0 : areaOf(polygon);
}

Patch patchOf(const Mat4& model) {
    const float halfX = 0.5f * std::fabs(model.at(0, 0));
    const float halfZ = 0.5f * std::fabs(model.at(2, 2));
    return {model.at(0, 3) - halfX, model.at(0, 3) + halfX, model.at(2, 3) - halfZ, model.at(2, 3) + halfZ};
}

bool isUnrotated(const Mat4& model) {
    constexpr float tolerance = 1e-4f;
    return std::fabs(model.at(0, 2)) < tolerance && std::fabs(model.at(2, 0)) < tolerance &&
           std::fabs(model.at(1, 0)) < tolerance && std::fabs(model.at(1, 2)) < tolerance;
}

Vec4 row(const Mat4& m, int r) { return {m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; }

// The point at `height` that the matrix takes to the picture position (x, y), and its depth in front of the
// camera: the two rows' equations x w = clip x and y w = clip y, solved for world x and z.
std::optional<Vec3> pointUnder(const Mat4& viewProjection, float x, float y, float height) {
    const Vec4 w = row(viewProjection, 3);
    const auto along = [&](int r, float at) {
        const Vec4 v = row(viewProjection, r);
        return Vec4{v.x - at * w.x, v.y - at * w.y, v.z - at * w.z, v.w - at * w.w};
    };
    const Vec4 a = along(0, x);
    const Vec4 b = along(1, y);
    const float determinant = a.x * b.z - a.z * b.x;
    if (std::fabs(determinant) < 1e-12f) return std::nullopt;
    const float ra = -(a.y * height + a.w);
    const float rb = -(b.y * height + b.w);
    const Vec3 p{(ra * b.z - a.z * rb) / determinant, height, (a.x * rb - ra * b.x) / determinant};
    const float depth = w.x * p.x + w.y * p.y + w.z * p.z + w.w;
    if (depth <= 0.0f) return std::nullopt;
    return p;
}

}  // namespace

std::optional<std::array<Vec3, 4>> FloorCover::footprint(const Mat4& viewProjection, float height) {
    std::array<Vec3, 4> corners;
    const std::array<std::pair<float, float>, 4> picture{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const std::optional<Vec3> p = pointUnder(viewProjection, picture[i].first, picture[i].second, height);
        if (!p) return std::nullopt;
        corners[i] = *p;
    }
    return corners;
}

// The patches that reach the footprint must not overlap one another; then the footprint is covered when the parts
// of it on each patch add up to all of it.
bool FloorCover::covers(const std::array<Vec3, 4>& footprint, const std::vector<SceneDrawList::Instance>& patches) {
    Polygon ground;
    Patch bounds{footprint[0].x, footprint[0].x, footprint[0].z, footprint[0].z};
    for (const Vec3& corner : footprint) {
        ground.push_back({corner.x, corner.z});
        bounds = {std::min(bounds.minX, corner.x), std::max(bounds.maxX, corner.x), std::min(bounds.minZ, corner.z),
                  std::max(bounds.maxZ, corner.z)};
    }
    const double whole = areaOf(ground);
    if (whole <= 0.0) return false;
    std::vector<Patch> reaching;
    double covered = 0.0;
    for (const SceneDrawList::Instance& instance : patches) {
        if (!isUnrotated(instance.model)) return false;
        const Patch patch = patchOf(instance.model);
        if (!patch.meets(bounds)) continue;  // clipping would leave nothing
        const double part = overlapArea(ground, patch);
        if (part <= 0.0) continue;
        for (const Patch& other : reaching)
            if (patch.overlaps(other)) return false;
        reaching.push_back(patch);
        covered += part;
    }
    return covered >= whole * (1.0 - 1e-6);
}

bool FloorCover::withinReach(const Mat4& patch, Vec3 camera, float reach) {
    const Patch p = patchOf(patch);
    const float height = patch.at(1, 3);
    for (const float x : {p.minX, p.maxX})
        for (const float z : {p.minZ, p.maxZ})
            if ((Vec3{x, height, z} - camera).length() >= reach) return false;
    return true;
}
