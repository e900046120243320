#pragma once
#include "host/navigation/mesh/NavMeshGeometry.h"
#include "host/navigation/mesh/NavMeshSettings.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace host {

// Navigation tiles already built in this process, found again by the digest of the geometry and the settings they
// were built from (and then compared in full), so that a level loaded again, by any engine of the process, skips the
// Recast build: the tile is a pure function of what it is built from. Keeps the last `capacity` tiles; safe to use
// from several threads.
class NavMeshTileCache {
public:
    using Tile = std::vector<unsigned char>;
    static constexpr std::size_t capacity = 8;

    // The tile kept for `geometry` built with `settings`, if there is one.
    static std::optional<Tile> find(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // Keeps `tile` as the one built from `geometry` with `settings`, dropping the oldest beyond the capacity.
    static void keep(const NavMeshGeometry& geometry, const NavMeshSettings& settings, const Tile& tile);
    // Forgets every tile, so that the next build of each runs Recast again (for benchmarks of the build).
    static void clear();
};

}  // namespace host
