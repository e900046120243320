/*
 * Turns ground and obstacle triangles into one serialized Detour tile and answers nearest-point
 * queries on it. A build checks the settings, asks the tile cache, and on a miss runs the Recast
 * stages in turn: voxels, walkable regions, polygons, height detail, tile. Each Recast stage hands
 * on an owning pointer that is null on failure, and the first failure becomes the error text. The
 * query loads its own copy of the tile, so it is made last, once the bytes are final.
 */
#include "host/navigation/mesh/NavMesh.h"
#include "host/base/DevLog.h"
#include "host/navigation/mesh/NavMeshTileCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>
#include <utility>

namespace host {

namespace {

// Pairs a Recast or Detour object with its matching free function, so that an early return
// releases whatever was allocated so far. The function has to be given even with a null object, as
// the failure returns below do.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr int maxGridCellsPerSide = 4096;   // keeps the voxel grid and the 16-bit mesh coordinates in bounds
constexpr unsigned short walkableFlag = 1;  // every polygon may be walked; Detour's filters skip polygons without flags
constexpr int queryNodePoolSize = 512;

// Recast's region and contour tuning, in world units so that it does not change with the cell size.
constexpr float maxEdgeLength = 12.0f;
constexpr float minRegionSide = 4.0f;     // walkable islands narrower than this square are dropped
constexpr float mergeRegionSide = 10.0f;  // regions smaller than this square are merged into neighbours
constexpr float maxContourError = 1.3f;   // in cells

// Returns the message of the first broken rule, or an empty string. Each check states what must
// hold, so a NaN fails its comparison and is reported too.
std::string settingsProblem(const NavMeshSettings& settings) {
    const std::pair<bool, std::string_view> checks[] = {
        {settings.cellSize > 0.0f, "cellSize must be positive"},
        {settings.cellHeight > 0.0f, "cellHeight must be positive"},
        {settings.agentRadius >= 0.0f, "agentRadius must not be negative"},
        {settings.agentHeight > 0.0f, "agentHeight must be positive"},
        {settings.maxClimb >= 0.0f, "maxClimb must not be negative"},
        {settings.maxSlopeDegrees >= 0.0f && settings.maxSlopeDegrees < 90.0f, "maxSlopeDegrees must be in [0, 90)"},
    };
    for (const auto& [valid, message] : checks) {
        if (!valid) return std::string(message);
    }
    return {};
}

// Recast reads vertices as packed x, y, z floats; vertex i starts at element 3 * i, so the
// geometry's indices stay valid.
std::vector<float> flatten(const std::vector<Vec3>& points) {
    std::vector<float> coordinates;
    coordinates.reserve(points.size() * 3);
    for (const Vec3 p : points) {
        coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
    }
    return coordinates;
}

int triangleCount(const std::vector<int>& indices) { return static_cast<int>(indices.size() / 3); }

// Rounds up so that a clearance is not cut short: a radius of 1.0 with cells of 0.3 takes 4 cells,
// not 3.
int cells(float length, float cellSize) { return static_cast<int>(std::ceil(length / cellSize)); }

rcConfig makeConfig(const std::vector<float>& coordinates, const NavMeshSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    config.walkableHeight = cells(settings.agentHeight, settings.cellHeight);
    // Rounded down, unlike the clearances, so that rounding does not allow a higher step: a climb
    // of 0.25 with voxels of 0.1 gives 2 voxels. A climb below one voxel gives 0.
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / settings.cellHeight));
    config.walkableRadius = cells(settings.agentRadius, settings.cellSize);
    config.maxEdgeLen = cells(maxEdgeLength, settings.cellSize);
    config.maxSimplificationError = maxContourError;
    // Recast measures regions in cells of area, hence the squares: with cells of 0.5, a side of 4
    // units is 8 cells and the minimum area 64; the merge side of 10 gives 20 cells and 400.
    config.minRegionArea = cells(minRegionSide, settings.cellSize) * cells(minRegionSide, settings.cellSize);
    config.mergeRegionArea = cells(mergeRegionSide, settings.cellSize) * cells(mergeRegionSide, settings.cellSize);
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The detail settings are in world units, not cells: with cells of 0.5, heights are sampled
    // every 3 units.
    config.detailSampleDist = settings.cellSize * 6.0f;
    config.detailSampleMaxError = settings.cellHeight;
    // rcCalcBounds reads the first vertex unconditionally, so the list must not be empty; build()
    // sees to that by refusing geometry without ground.
    rcCalcBounds(coordinates.data(), static_cast<int>(coordinates.size() / 3), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Ground keeps its floor where it is flat enough. Obstacles are rasterized without merging, so that the top of
// an obstacle, however low, wins over the ground under it and the agents go round.
bool rasterize(rcContext& context, const rcConfig& config, const std::vector<float>& coordinates,
               const NavMeshGeometry& geometry, rcHeightfield& solid) {
    const int vertexCount = static_cast<int>(coordinates.size() / 3);
    const int groundCount = triangleCount(geometry.groundIndices());
    // Areas start as unwalkable and Recast marks only the triangles that are flat enough. Steep
    // sides and undersides are still rasterized, so they take up space without becoming floor.
    std::vector<unsigned char> groundAreas(geometry.groundIndices().size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, coordinates.data(), vertexCount,
                            geometry.groundIndices().data(), groundCount, groundAreas.data());
    const std::vector<unsigned char> obstacleAreas(geometry.obstacleIndices().size() / 3, RC_NULL_AREA);
    // Ground must go in first. Where spans overlap with tops within the threshold, the walkable
    // flag wins, so ground added over a low obstacle would make it walkable again. With the
    // threshold 0, an obstacle top one voxel above the floor already blocks it.
    return rcRasterizeTriangles(&context, coordinates.data(), vertexCount, geometry.groundIndices().data(),
                                groundAreas.data(), groundCount, solid, config.walkableClimb) &&
           rcRasterizeTriangles(&context, coordinates.data(), vertexCount, geometry.obstacleIndices().data(),
                                obstacleAreas.data(), triangleCount(geometry.obstacleIndices()), solid, 0);
}

Owned<rcHeightfield> voxelize(rcContext& context, const rcConfig& config, const std::vector<float>& coordinates,
                              const NavMeshGeometry& geometry) {
    Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rasterize(context, config, coordinates, geometry, *solid)) {
        return {nullptr, rcFreeHeightField};
    }
    // This filter can make spans walkable, while the next two only clear them (ledges, then too
    // little headroom). Run later, it could bring back spans they had rejected.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    return solid;
}

// The walkable floor, shrunk by the agent radius and split into regions.
Owned<rcCompactHeightfield> walkableRegions(rcContext& context, const rcConfig& config, rcHeightfield& solid) {
    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // The chain fixes the order: erosion changes which cells count as floor, the distance field is
    // measured on what remains, and the regions grow from those distances. The border size is 0
    // because a single tile has no neighbours to overlap.
    if (!floor || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid, *floor) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *floor) || !rcBuildDistanceField(&context, *floor) ||
        !rcBuildRegions(&context, *floor, 0, config.minRegionArea, config.mergeRegionArea)) {
        return {nullptr, rcFreeCompactHeightfield};
    }
    return floor;
}

// Traces the region borders into simplified contours and cuts those into convex polygons. The
// contours are freed on return; only the polygon mesh is handed on.
Owned<rcPolyMesh> polygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& floor) {
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!contours || !mesh ||
        !rcBuildContours(&context, floor, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh)) {
        return {nullptr, rcFreePolyMesh};
    }
    // With no polygons this fills nothing and still counts as success; buildTile() reports that
    // case.
    std::fill(mesh->flags, mesh->flags + mesh->npolys, walkableFlag);
    return mesh;
}

// Samples heights from the same floor the polygons were cut from, so that points on the mesh
// follow the ground more closely than the flat polygons would.
Owned<rcPolyMeshDetail> heightDetail(rcContext& context, const rcConfig& config, const rcPolyMesh& mesh,
                                     const rcCompactHeightfield& floor) {
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!detail ||
        !rcBuildPolyMeshDetail(&context, mesh, floor, config.detailSampleDist, config.detailSampleMaxError, *detail)) {
        return {nullptr, rcFreePolyMeshDetail};
    }
    return detail;
}

// The polygons as one serialized Detour tile; empty if Detour refuses them (too many vertices for one tile).
std::vector<unsigned char> detourTile(const NavMeshSettings& settings, const rcPolyMesh& mesh,
                                      const rcPolyMeshDetail& detail) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes these in world units, so they come from the settings and not from the voxel
    // counts in rcConfig.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    // Polygon vertices are stored as cell offsets from bmin, scaled by cs and ch, so all of these
    // must come from the same mesh.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    // The tree lets box searches such as findNearestPoly skip polygons far from the point.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated the block, so it has to go back through dtFree; the copy gives the tile
    // ordinary value ownership.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

// Runs the Recast pipeline and fills `tile`; returns why it failed, or an empty string.
std::string buildTile(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                      std::vector<unsigned char>& tile) {
    rcContext context(false);
    const std::vector<float> coordinates = flatten(geometry.vertices());
    const rcConfig config = makeConfig(coordinates, settings);
    // Checked before any voxel is allocated. With cells of 0.5 the limit is reached at 2048 units
    // per side.
    if (config.width > maxGridCellsPerSide || config.height > maxGridCellsPerSide) {
        return "the geometry spans " + std::to_string(config.width) + " x " + std::to_string(config.height) +
               " cells, more than " + std::to_string(maxGridCellsPerSide) + " per side: raise cellSize";
    }
    const auto solid = voxelize(context, config, coordinates, geometry);
    if (!solid) return "Recast failed to voxelize the geometry";
    const auto floor = walkableRegions(context, config, *solid);
    if (!floor) return "Recast failed to find the walkable regions";
    const auto mesh = polygons(context, config, *floor);
    if (!mesh) return "Recast failed to build the polygons";
    // Recast treats an empty mesh as a success, so it needs a check of its own.
    if (mesh->npolys == 0) return "no walkable ground is left once agentRadius is kept clear of walls and edges";
    const auto detail = heightDetail(context, config, *mesh, *floor);
    if (!detail) return "Recast failed to build the height detail";
    tile = detourTile(settings, *mesh, *detail);
    return tile.empty() ? "the mesh has too many vertices for one tile: raise cellSize" : "";
}

// The tile kept from an earlier build of the same geometry and settings in this process, else a new one.
std::string cachedOrBuiltTile(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                              std::vector<unsigned char>& tile) {
    if (std::optional<NavMeshTileCache::Tile> cached = NavMeshTileCache::find(geometry, settings)) {
        tile = std::move(*cached);
        return "";
    }
    std::string problem = buildTile(geometry, settings, tile);
    // Only successful builds are kept; a failing one runs the pipeline again next time.
    if (problem.empty()) NavMeshTileCache::keep(geometry, settings, tile);
    return problem;
}

}  // namespace

// A loaded copy of the tile (Detour writes its links into the data it loads) and the query that reads it.
struct NavMesh::Query {
    // Declared first so that it is destroyed last: the loaded mesh points into these bytes.
    std::vector<unsigned char> tile;
    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;  // accepts every polygon

    explicit Query(const std::vector<unsigned char>& tileData) : tile(tileData) {
        // The flags of 0 leave the bytes owned by the vector; Detour must not free them.
        if (!mesh || !query || dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0)) ||
            dtStatusFailed(query->init(mesh.get(), queryNodePoolSize))) {
            throw std::bad_alloc();
        }
    }
};

// Defaulted here, where Query is complete, because unique_ptr needs the full type to delete it. A
// move passes on the heap object itself, so Detour's pointers into its tile stay valid.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

// The old mesh is dropped before anything is checked. Each later step runs only while error_ is
// empty, so the first problem is the one reported.
bool NavMesh::build(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    tileData_.clear();
    query_.reset();
    error_ = settingsProblem(settings);
    if (error_.empty() && geometry.groundIndices().empty()) error_ = "the geometry has no ground";
    if (error_.empty()) error_ = cachedOrBuiltTile(geometry, settings, tileData_);
    if (!error_.empty()) {
        // isBuilt() looks at these bytes alone, so they must be empty after a failure.
        tileData_.clear();
        return false;
    }
    query_ = std::make_unique<Query>(tileData_);
    return true;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, Vec3 searchExtents) const {
    if (!query_) return std::nullopt;
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {searchExtents.x, searchExtents.y, searchExtents.z};
    dtPolyRef polygon = 0;
    float nearest[3] = {};
    // Detour also reports success when the box holds no polygon, leaving the reference 0, so both
    // checks are needed.
    if (dtStatusFailed(query_->query->findNearestPoly(center, extents, &query_->filter, &polygon, nearest)) ||
        polygon == 0) {
        return std::nullopt;
    }
    return Vec3{nearest[0], nearest[1], nearest[2]};
}

}  // namespace host
