#include "app/MeshGeometry.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// How finely a round shape is cut: segments around the y axis (a multiple of 4, so the widest points are vertices)
// and rings from pole to pole (even, so there is an equator).
struct Rounding {
    int segments;
    int rings;
};

Rounding roundingFor(MeshGeometry::Detail detail) {
    return detail == MeshGeometry::Detail::Fine ? Rounding{16, 8} : Rounding{8, 4};
}

uint16_t index(std::size_t i) { return static_cast<uint16_t>(i); }

// Two triangles over the quad a, b, c, d given counter-clockwise seen from outside.
void addQuad(MeshGeometry& mesh, std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    mesh.indices.insert(mesh.indices.end(), {index(a), index(b), index(c), index(a), index(c), index(d)});
}

MeshGeometry cube() {
    MeshGeometry mesh;
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face such that u x v = n.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        const Vec3 v = cross(n, u);
        const std::size_t first = mesh.vertices.size();
        for (const auto& [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
            mesh.vertices.push_back({(n + u * su + v * sv) * 0.5f, n});
        addQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

// Joins a ring to the next one below it; rings have segments + 1 vertices.
void joinRings(MeshGeometry& mesh, int segments, std::size_t ringStart, std::size_t nextRingStart) {
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::size_t>(s);
        addQuad(mesh, ringStart + i, ringStart + i + 1, nextRingStart + i + 1, nextRingStart + i);
    }
}

void addRing(MeshGeometry& mesh, int segments, float radius, float y, Vec3 normalScale, float normalY) {
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
        const Vec3 normal = Vec3{around.x * normalScale.x, normalY, around.z * normalScale.z}.normalized();
        mesh.vertices.push_back({{around.x * radius, y, around.z * radius}, normal});
    }
}

// A sphere of radius 0.5 whose upper half is raised and lower half lowered by `halfStretch` (0 for a sphere,
// 0.5 for a capsule, whose equator ring then appears twice with the straight part between).
MeshGeometry stretchedSphere(float halfStretch, Rounding rounding) {
    MeshGeometry mesh;
    std::size_t previousRing = 0;
    for (int r = 0; r <= rounding.rings; ++r) {
        const float latitude = pi / 2.0f - pi * static_cast<float>(r) / static_cast<float>(rounding.rings);
        const float ringRadius = 0.5f * std::cos(latitude);
        const float ringY = 0.5f * std::sin(latitude);
        const float horizontal = std::cos(latitude);
        const bool equator = r * 2 == rounding.rings;
        const int copies = equator && halfStretch > 0.0f ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const float offset = (r * 2 < rounding.rings || (equator && copy == 0)) ? halfStretch : -halfStretch;
            const std::size_t ringStart = mesh.vertices.size();
            addRing(mesh, rounding.segments, ringRadius, ringY + offset, {horizontal, 0, horizontal},
                    std::sin(latitude));
            if (ringStart > 0) joinRings(mesh, rounding.segments, previousRing, ringStart);
            previousRing = ringStart;
        }
    }
    return mesh;
}

void addCap(MeshGeometry& mesh, int segments, float y, float normalY) {
    const std::size_t centre = mesh.vertices.size();
    mesh.vertices.push_back({{0.0f, y, 0.0f}, {0.0f, normalY, 0.0f}});
    addRing(mesh, segments, 0.5f, y, {0, 0, 0}, normalY);
    for (int s = 0; s < segments; ++s) {
        const std::size_t a = centre + 1 + static_cast<std::size_t>(s);
        // Seen from outside: counter-clockwise for the top cap looking down, the other way for the bottom cap.
        if (normalY > 0.0f)
            mesh.indices.insert(mesh.indices.end(), {index(centre), index(a + 1), index(a)});
        else
            mesh.indices.insert(mesh.indices.end(), {index(centre), index(a), index(a + 1)});
    }
}

MeshGeometry cylinder(Rounding rounding) {
    MeshGeometry mesh;
    addRing(mesh, rounding.segments, 0.5f, 1.0f, {1, 0, 1}, 0.0f);
    addRing(mesh, rounding.segments, 0.5f, -1.0f, {1, 0, 1}, 0.0f);
    joinRings(mesh, rounding.segments, 0, static_cast<std::size_t>(rounding.segments) + 1);
    addCap(mesh, rounding.segments, 1.0f, 1.0f);
    addCap(mesh, rounding.segments, -1.0f, -1.0f);
    return mesh;
}

// A grid of cells x cells squares: lighting and fog are worked out per vertex, so a large floor needs inner points.
MeshGeometry square(float side, int cells) {
    MeshGeometry mesh;
    const auto row = static_cast<std::size_t>(cells) + 1;
    for (int i = 0; i <= cells; ++i)
        for (int k = 0; k <= cells; ++k)
            mesh.vertices.push_back(
                {{side * (static_cast<float>(i) / cells - 0.5f), 0.0f, side * (static_cast<float>(k) / cells - 0.5f)},
                 Vec3::up()});
    for (std::size_t i = 0; i < static_cast<std::size_t>(cells); ++i)
        for (std::size_t k = 0; k < static_cast<std::size_t>(cells); ++k)
            addQuad(mesh, i * row + k, i * row + k + 1, (i + 1) * row + k + 1, (i + 1) * row + k);
    return mesh;
}

// One flat facet, a triangle or (with `d`) a quad of corners in order around it, with its own vertices and outward
// normal.
void addFacet(MeshGeometry& mesh, Vec3 a, Vec3 b, Vec3 c, std::optional<Vec3> d = std::nullopt) {
    Vec3 normal = cross(b - a, c - a).normalized();
    if (dot(normal, a + b + c) < 0.0f) {  // wound the other way round: turn it over
        normal = normal * -1.0f;
        if (d)
            std::swap(b, *d);
        else
            std::swap(b, c);
    }
    const std::size_t first = mesh.vertices.size();
    for (const Vec3& p : {a, b, c}) mesh.vertices.push_back({p, normal});
    if (!d) {
        mesh.indices.insert(mesh.indices.end(), {index(first), index(first + 1), index(first + 2)});
        return;
    }
    mesh.vertices.push_back({*d, normal});
    addQuad(mesh, first, first + 1, first + 2, first + 3);
}

Vec3 around(int step, int steps, float radius, float y) {
    const float angle = 2.0f * pi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Flat sides, so that it reads as low-poly in both details.
MeshGeometry cone(Rounding rounding) {
    MeshGeometry mesh;
    const int sides = rounding.segments / 2;
    const Vec3 apex{0.0f, 0.5f, 0.0f};
    for (int s = 0; s < sides; ++s)
        addFacet(mesh, apex, around(s, sides, 0.5f, -0.5f), around(s + 1, sides, 0.5f, -0.5f));
    addCap(mesh, sides, -0.5f, -1.0f);
    return mesh;
}

// Eight-sided: a flat table on top, a crown of slanted facets down to the girdle, the pavilion to a point below.
MeshGeometry gem() {
    MeshGeometry mesh;
    constexpr int sides = 8;
    constexpr float tableRadius = 0.28f;
    constexpr float girdleY = 0.15f;
    const Vec3 point{0.0f, -0.5f, 0.0f};
    const Vec3 top{0.0f, 0.5f, 0.0f};
    for (int s = 0; s < sides; ++s) {
        const Vec3 table0 = around(s, sides, tableRadius, 0.5f);
        const Vec3 table1 = around(s + 1, sides, tableRadius, 0.5f);
        const Vec3 girdle0 = around(s, sides, 0.5f, girdleY);
        const Vec3 girdle1 = around(s + 1, sides, 0.5f, girdleY);
        addFacet(mesh, top, table0, table1);
        addFacet(mesh, table0, table1, girdle1, girdle0);
        addFacet(mesh, point, girdle0, girdle1);
    }
    return mesh;
}

// The cells of a 1 x 1 square of 4 x 4 whose row and column add up to `parity` (0 even, 1 odd).
MeshGeometry checker(int parity) {
    constexpr int cells = 4;
    constexpr float cell = 1.0f / cells;
    MeshGeometry mesh;
    for (int i = 0; i < cells; ++i)
        for (int k = 0; k < cells; ++k) {
            if ((i + k) % 2 != parity) continue;
            const float x = -0.5f + cell * static_cast<float>(i);
            const float z = -0.5f + cell * static_cast<float>(k);
            const std::size_t first = mesh.vertices.size();
            for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {0.0f, cell}, {cell, cell}, {cell, 0.0f}})
                mesh.vertices.push_back({{x + dx, 0.0f, z + dz}, Vec3::up()});
            addQuad(mesh, first, first + 1, first + 2, first + 3);
        }
    return mesh;
}

}  // namespace

MeshGeometry MeshGeometry::of(host::PrimitiveShape shape, Detail detail) {
    const Rounding rounding = roundingFor(detail);
    switch (shape) {
        case host::PrimitiveShape::Cube: return cube();
        case host::PrimitiveShape::Sphere: return stretchedSphere(0.0f, rounding);
        case host::PrimitiveShape::Capsule: return stretchedSphere(0.5f, rounding);
        case host::PrimitiveShape::Cylinder: return cylinder(rounding);
        case host::PrimitiveShape::Plane: return square(10.0f, 16);
        case host::PrimitiveShape::Cone: return cone(rounding);
        case host::PrimitiveShape::Gem: return gem();
        case host::PrimitiveShape::CheckerEven: return checker(0);
        case host::PrimitiveShape::CheckerOdd: return checker(1);
    }
    return cube();
}

MeshGeometry MeshGeometry::unitSquare() { return square(1.0f, 1); }
