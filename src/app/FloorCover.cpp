#include "app/FloorCover.h"

#include <algorithm>
#include <cmath>

namespace {

struct Patch {
    float minX, maxX, minZ, maxZ;
    bool holds(Vec3 p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
    float area() const { return (maxX - minX) * (maxZ - minZ); }
};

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

bool FloorCover::covers(const std::array<Vec3, 4>& footprint, const std::vector<SceneDrawList::Instance>& patches) {
    if (patches.empty()) return false;
    Patch bounds = patchOf(patches.front().model);
    float area = 0.0f;
    for (const SceneDrawList::Instance& instance : patches) {
        if (!isUnrotated(instance.model)) return false;
        const Patch patch = patchOf(instance.model);
        bounds = {std::min(bounds.minX, patch.minX), std::max(bounds.maxX, patch.maxX),
                  std::min(bounds.minZ, patch.minZ), std::max(bounds.maxZ, patch.maxZ)};
        area += patch.area();
    }
    // Patches that do not overlap leave no gap when their areas add up to the rectangle's.
    if (std::fabs(area - bounds.area()) > 1e-3f * bounds.area()) return false;
    return std::all_of(footprint.begin(), footprint.end(), [&](Vec3 corner) { return bounds.holds(corner); });
}

bool FloorCover::withinReach(const Mat4& patch, Vec3 camera, float reach) {
    const Patch p = patchOf(patch);
    const float height = patch.at(1, 3);
    for (const float x : {p.minX, p.maxX})
        for (const float z : {p.minZ, p.maxZ})
            if ((Vec3{x, height, z} - camera).length() >= reach) return false;
    return true;
}
