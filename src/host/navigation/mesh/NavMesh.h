#pragma once
#include "common/Vec3.h"
#include "host/navigation/mesh/NavMeshGeometry.h"
#include "host/navigation/mesh/NavMeshSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The walkable surface of a level as a navigation mesh: built once from the level's geometry, then used to put
// points onto the walkable surface and by the crowds that move agents over it.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;

    // Builds the mesh, replacing any earlier one. On failure the mesh is left unbuilt and error() says why.
    bool build(const NavMeshGeometry& geometry, const NavMeshSettings& settings = {});
    bool isBuilt() const { return !tileData_.empty(); }
    // Why the last build failed; empty after a successful one.
    const std::string& error() const { return error_; }

    // The point of the mesh closest to `point` within the box of half sizes `searchExtents` around it;
    // nothing when no part of the mesh lies in that box or the mesh is not built.
    std::optional<Vec3> nearestPoint(Vec3 point, Vec3 searchExtents) const;

private:
    friend class NavCrowd;  // each crowd loads its own copy of tileData_

    struct Query;

    std::vector<unsigned char> tileData_;  // the built mesh as one serialized Detour tile; empty when unbuilt
    std::unique_ptr<Query> query_;         // a loaded copy of the tile with its point query, for nearestPoint
    std::string error_;                    // why the last build failed
};

}  // namespace host
