/*
 * Checks what a mesh reports when it cannot be built and which points it finds when it can. Both
 * tests run a table of cases on the arena floor with its wall. A point lookup searches a box
 * around the given point and returns nothing if no mesh lies in it or the mesh is unbuilt.
 */
#include "NavTestArena.h"
#include "host/base/DevLogCapture.h"
#include "host/navigation/mesh/NavMesh.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using host::NavMesh;
using host::NavMeshGeometry;
using host::NavMeshSettings;

namespace {

// Reach of a lookup to each side of the point: 3 along x and z, 4 in height.
constexpr Vec3 searchExtents{3.0f, 4.0f, 3.0f};

NavMeshSettings withCellSize(float cellSize) {
    NavMeshSettings settings;
    settings.cellSize = cellSize;
    return settings;
}

}  // namespace

TEST(NavMesh, FailedBuildLeavesTheMeshUnbuiltAndSaysWhy) {
    NavMeshGeometry tinyFloor;
    // The floor is 1.6 wide, and keeping the agent radius of 1 clear of each edge leaves nothing
    // of it.
    tinyFloor.addGround({{0.0f, -0.5f, 0.0f}, Quat::identity(), {0.8f, 0.5f, 0.8f}});
    NavMeshGeometry onlyObstacles;
    onlyObstacles.addObstacle(navtest::wallBox);
    const struct {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshSettings settings;
        std::string reason;
    } cases[] = {
        {"empty geometry", {}, {}, "no ground"},
        {"obstacles only", onlyObstacles, {}, "no ground"},
        {"zero cell size", navtest::floorWith(navtest::wallBox), withCellSize(0.0f), "cellSize must be positive"},
        {"floor narrower than the agent", tinyFloor, {}, "no walkable ground is left"},
        {"grid too fine", navtest::floorWith(navtest::wallBox), withCellSize(0.005f), "raise cellSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMesh mesh;
        // Builds a good mesh first, so that the failed build has something to discard and an old
        // mesh left behind would be noticed.
        ASSERT_TRUE(mesh.build(navtest::floorWith(navtest::wallBox)));
        EXPECT_FALSE(mesh.build(c.geometry, c.settings));
        EXPECT_FALSE(mesh.isBuilt());
        EXPECT_NE(mesh.error().find(c.reason), std::string::npos) << mesh.error();
        EXPECT_FALSE(mesh.nearestPoint(Vec3::zero(), searchExtents));
    }
}

TEST(NavMesh, NearestPointProjectsOntoTheWalkableFloorOrFindsNothing) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.build(navtest::floorWith(navtest::wallBox)));
    EXPECT_TRUE(mesh.error().empty());
    // The walkable part ends at 19, so x = 21 is 2 away and found, while x = 60 is 41 away. The
    // point in the wall is 1.3 from the mesh edge at z = 1.5.
    const struct {
        const char* name;
        Vec3 point;
        bool found;
    } cases[] = {
        {"on the floor", {5.0f, 0.0f, 5.0f}, true},
        {"above the floor", {-5.0f, 3.0f, 5.0f}, true},
        {"inside the wall", {2.0f, 1.0f, 0.2f}, true},
        {"just past the floor edge", {21.0f, 0.0f, 0.0f}, true},
        {"far outside the arena", {60.0f, 0.0f, 0.0f}, false},
        {"far below the floor", {0.0f, -10.0f, 5.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vec3> projected = mesh.nearestPoint(c.point, searchExtents);
        ASSERT_EQ(projected.has_value(), c.found);
        // Cases that expect no point have passed by now and have nothing further to compare.
        if (!projected) continue;
        EXPECT_NEAR(projected->y, 0.0f, 0.3f);
        EXPECT_LE(std::abs(projected->x - c.point.x), searchExtents.x);
        EXPECT_LE(std::abs(projected->z - c.point.z), searchExtents.z);
        // The mesh keeps the agent radius (1) clear of the wall and of the floor's edge.
        EXPECT_FALSE(navtest::overFootprint(*projected, navtest::wallBox, 0.9f));
        // Floor half size 20 less the radius 1 gives 19, with 0.1 of tolerance.
        EXPECT_LE(std::abs(projected->x), 19.1f);
        EXPECT_LE(std::abs(projected->z), 19.1f);
    }
}
