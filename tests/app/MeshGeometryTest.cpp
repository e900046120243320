/*
 * Checks the generated meshes by measuring them: their extents, the facing of their triangles and
 * the area they cover. A table pairs each tested shape with its expected size, and the size and
 * winding tests run it through both levels of detail. The checker test instead adds up triangle
 * areas for the two halves. Nothing is compared with stored vertices, so a mesh may be tessellated
 * differently as long as these properties hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/MeshGeometry.h"

namespace {

using host::PrimitiveShape;

// Starts inside out, with min above max, so the first vertex replaces both corners. A mesh without
// vertices keeps a size of -2e9 and fails the size checks.
struct Bounds {
    Vec3 min{1e9f, 1e9f, 1e9f};
    Vec3 max{-1e9f, -1e9f, -1e9f};
};

Bounds boundsOf(const MeshGeometry& mesh) {
    Bounds b;
    for (const auto& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
    }
    return b;
}

// The full width, height and depth of a shape, not half extents.
struct Expected {
    PrimitiveShape shape;
    Vec3 size;
};

const Expected shapes[] = {
    {PrimitiveShape::Cube, {1, 1, 1}},       {PrimitiveShape::Sphere, {1, 1, 1}},
    {PrimitiveShape::Capsule, {1, 2, 1}},    {PrimitiveShape::Cylinder, {1, 2, 1}},
    {PrimitiveShape::Plane, {10, 0, 10}},    {PrimitiveShape::Cone, {1, 1, 1}},
    {PrimitiveShape::Gem, {1, 1, 1}},        {PrimitiveShape::CheckerEven, {1, 0, 1}},
    {PrimitiveShape::CheckerOdd, {1, 0, 1}},
};

// These shapes lie in a plane through their own centre, so a normal is perpendicular to the vertex
// position and their dot product is 0. The outward check, which needs a value above 0, can't apply
// to them.
bool isFlat(PrimitiveShape shape) {
    return shape == PrimitiveShape::Plane || shape == PrimitiveShape::CheckerEven ||
           shape == PrimitiveShape::CheckerOdd;
}

// Pairs each of the 9 table rows with Fine and Coarse, 18 cases in all. The rows are copied, so
// callers can loop over the returned vector directly.
std::vector<std::pair<Expected, MeshGeometry::Detail>> shapesInEveryDetail() {
    std::vector<std::pair<Expected, MeshGeometry::Detail>> all;
    for (const Expected& c : shapes)
        for (const auto detail : {MeshGeometry::Detail::Fine, MeshGeometry::Detail::Coarse})
            all.emplace_back(c, detail);
    return all;
}

TEST(MeshGeometryTest, ShapesHaveTheDocumentedSizesCentredOnTheirObject) {
    for (const auto& [c, detail] : shapesInEveryDetail()) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape)
                                        << (detail == MeshGeometry::Detail::Fine ? " fine" : " coarse"));
        const Bounds b = boundsOf(MeshGeometry::of(c.shape, detail));
        EXPECT_NEAR(b.max.x - b.min.x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.max.y - b.min.y, c.size.y, 1e-4f);
        EXPECT_NEAR(b.max.z - b.min.z, c.size.z, 1e-4f);
        // Opposite edges of a centred box cancel: a height of 2 runs from -1 to 1 and sums to 0,
        // while a mesh standing on its base would give 2.
        EXPECT_NEAR(b.max.y + b.min.y, 0.0f, 1e-4f);
        EXPECT_NEAR(b.max.x + b.min.x, 0.0f, 1e-4f);
        EXPECT_NEAR(b.max.z + b.min.z, 0.0f, 1e-4f);
    }
}

// The renderer culls by winding: every triangle must wind counter-clockwise (right-handed) about its outward
// normals, or faces vanish on screen. Also checks the normals are unit length and the indices in range.
TEST(MeshGeometryTest, EveryTriangleWindsAboutItsOutwardNormals) {
    for (const auto& [c, detail] : shapesInEveryDetail()) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape)
                                        << (detail == MeshGeometry::Detail::Fine ? " fine" : " coarse"));
        const MeshGeometry mesh = MeshGeometry::of(c.shape, detail);
        // An assertion that stops the test, because the loop below reads three indices at a time
        // and would run past the end on a leftover one.
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const auto& v : mesh.vertices) EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4f);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Checks the largest of the three indices before they are used to reach into the
            // vertices.
            ASSERT_LT(*std::max_element(&mesh.indices[i], &mesh.indices[i] + 3), mesh.vertices.size());
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& d = mesh.vertices[mesh.indices[i + 2]];
            // The cross product points to the side from which a, b, d run counter-clockwise:
            // (0,0,0), (1,0,0), (0,1,0) give (0, 0, 1). Without area it has no direction, and the
            // comparison below would fail on 0.
            const Vec3 face = cross(b.position - a.position, d.position - a.position);
            if (face.length() < 1e-7f) continue;  // the collapsed triangles at a pole
            // Summing the corner normals allows for smooth shading, where each corner leans a
            // little away from the face. Only the side matters, so the sum needs no normalizing.
            const Vec3 normals = a.normal + b.normal + d.normal;
            EXPECT_GT(dot(face, normals), 0.0f) << "triangle " << i / 3;
            // Outward: the normal points away from the centre wherever the surface is not flat through it.
            if (!isFlat(c.shape)) {
                EXPECT_GT(dot(a.normal, a.position), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

// The two checker halves tile their square without a gap or an overlap.
TEST(MeshGeometryTest, TheCheckerHalvesShareTheSquareBetweenThem) {
    for (const auto detail : {MeshGeometry::Detail::Fine, MeshGeometry::Detail::Coarse}) {
        float area = 0.0f;
        for (const auto shape : {PrimitiveShape::CheckerEven, PrimitiveShape::CheckerOdd}) {
            const MeshGeometry mesh = MeshGeometry::of(shape, detail);
            float half = 0.0f;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[i]].position;
                // The cross product's length is the parallelogram's area, so half of it is the
                // triangle's: edges (1,0,0) and (0,0,1) give 0.5.
                half += cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                              mesh.vertices[mesh.indices[i + 2]].position - a)
                            .length() *
                        0.5f;
            }
            // Each half is checked on its own too, since a sum of 1 could also come from unequal
            // halves.
            EXPECT_NEAR(half, 0.5f, 1e-4f);
            area += half;
        }
        EXPECT_NEAR(area, 1.0f, 1e-4f);
    }
}

}  // namespace
