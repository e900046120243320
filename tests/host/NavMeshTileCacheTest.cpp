/*
 * Checks that built tiles are kept per geometry and settings, that old ones give way to new, and
 * that a mesh made from a kept tile answers like a fresh one. The cache is shared by the whole
 * process, so tests either use a floor size of their own or clear it first.
 */
#include "NavTestArena.h"
#include "host/navigation/mesh/NavMesh.h"
#include "host/navigation/mesh/NavMeshTileCache.h"

#include <gtest/gtest.h>

using host::NavMeshGeometry;
using host::NavMeshSettings;
using host::NavMeshTileCache;

namespace {

// A floor of its own for each test, so that tiles kept by other tests of the process do not match.
NavMeshGeometry floorOfSide(float halfSide) {
    NavMeshGeometry geometry;
    geometry.addGround({{0.0f, -0.5f, 0.0f}, Quat::identity(), {halfSide, 0.5f, halfSide}});
    return geometry;
}

TEST(NavMeshTileCache, FindsATileOnlyForTheSameGeometryAndSettings) {
    const NavMeshGeometry geometry = floorOfSide(13.25f);
    // Arbitrary bytes will do, as this test only compares them and builds no mesh from them.
    const NavMeshTileCache::Tile tile{1, 2, 3};
    NavMeshTileCache::keep(geometry, {}, tile);

    EXPECT_EQ(NavMeshTileCache::find(geometry, {}), tile);
    NavMeshSettings coarser;
    coarser.cellSize = 1.0f;
    EXPECT_FALSE(NavMeshTileCache::find(geometry, coarser));
    EXPECT_FALSE(NavMeshTileCache::find(floorOfSide(13.5f), {}));
    NavMeshGeometry withObstacle = geometry;
    withObstacle.addObstacle(navtest::wallBox);
    EXPECT_FALSE(NavMeshTileCache::find(withObstacle, {}));
}

TEST(NavMeshTileCache, KeepsTheLatestTilesUpToItsCapacity) {
    const NavMeshGeometry first = floorOfSide(14.25f);
    NavMeshTileCache::keep(first, {}, {1});
    // These floors fill the whole capacity and push out the first one. The floor of 15 is then the
    // oldest still kept.
    for (std::size_t i = 0; i < NavMeshTileCache::capacity; ++i)
        NavMeshTileCache::keep(floorOfSide(15.0f + static_cast<float>(i)), {}, {2});

    EXPECT_FALSE(NavMeshTileCache::find(first, {}));
    EXPECT_TRUE(NavMeshTileCache::find(floorOfSide(15.0f), {}));
}

TEST(NavMeshTileCache, AMeshBuiltFromAKeptTileIsTheMeshBuiltAfresh) {
    const NavMeshGeometry geometry = navtest::floorWith(navtest::wallBox);
    // Other tests build this same arena, and a tile left by them would make the first build no
    // fresh one.
    NavMeshTileCache::clear();
    host::NavMesh built;
    ASSERT_TRUE(built.build(geometry));
    // Shows that the build kept its tile, so the second build has one to use.
    ASSERT_TRUE(NavMeshTileCache::find(geometry, {}));
    host::NavMesh fromCache;
    ASSERT_TRUE(fromCache.build(geometry));

    for (const Vec3 point : {Vec3{0, 0, 0}, Vec3{5, 1, -9}, Vec3{-17, 0, 12}, Vec3{0, 2, 0.2f}}) {
        const std::optional<Vec3> expected = built.nearestPoint(point, {3, 4, 3});
        ASSERT_TRUE(expected);
        EXPECT_EQ(fromCache.nearestPoint(point, {3, 4, 3}), expected);
    }
}

}  // namespace
