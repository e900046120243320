/*
 * Keeps built navigation tiles in one process-wide list behind a mutex, keyed by the bytes they
 * were built from. Finding and keeping both serialize and hash their input before taking the lock,
 * which leaves the list work and tile copies under it. A hit does not move its entry, so tiles are
 * dropped in the order they were added.
 */
#include "host/navigation/mesh/NavMeshTileCache.h"

#include "common/Fnv1a.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace host {

namespace {

// Everything a tile is built from, as bytes.
std::string sourceBytes(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    std::string bytes;
    const auto append = [&bytes](const auto& values, std::size_t count) {
        bytes.append(reinterpret_cast<const char*>(&values), count);
    };
    append(settings, sizeof settings);
    // Each count precedes its indices, so that the same triangles split differently between ground
    // and obstacles give different bytes. The vertices come last and need no count.
    for (const auto* indices : {&geometry.groundIndices(), &geometry.obstacleIndices()}) {
        const uint64_t count = indices->size();
        append(count, sizeof count);
        if (count > 0) bytes.append(reinterpret_cast<const char*>(indices->data()), count * sizeof(int));
    }
    if (!geometry.vertices().empty())
        bytes.append(reinterpret_cast<const char*>(geometry.vertices().data()),
                     geometry.vertices().size() * sizeof(Vec3));
    return bytes;
}

uint64_t digestOf(std::string_view bytes) {
    Fnv1a digest;
    digest.add(bytes);
    return digest.value();
}

struct Entry {
    uint64_t digest;
    std::string source;
    NavMeshTileCache::Tile tile;
};

struct Kept {
    std::mutex lock;
    std::deque<Entry> entries;  // oldest first
};

Kept& kept() {
    static Kept instance;
    return instance;
}

}  // namespace

std::optional<NavMeshTileCache::Tile> NavMeshTileCache::find(const NavMeshGeometry& geometry,
                                                             const NavMeshSettings& settings) {
    const std::string source = sourceBytes(geometry, settings);
    const uint64_t digest = digestOf(source);
    Kept& cache = kept();
    const std::lock_guard guard(cache.lock);
    // The digest rules out most mismatches cheaply; the full comparison guards against two sources
    // sharing one digest.
    for (const Entry& entry : cache.entries)
        if (entry.digest == digest && entry.source == source) return entry.tile;
    return std::nullopt;
}

void NavMeshTileCache::keep(const NavMeshGeometry& geometry, const NavMeshSettings& settings, const Tile& tile) {
    std::string source = sourceBytes(geometry, settings);
    const uint64_t digest = digestOf(source);
    Kept& cache = kept();
    const std::lock_guard guard(cache.lock);
    cache.entries.push_back({digest, std::move(source), tile});
    // One entry is added per call, so dropping one is enough: the ninth pushes out the first.
    if (cache.entries.size() > capacity) cache.entries.pop_front();
}

void NavMeshTileCache::clear() {
    Kept& cache = kept();
    const std::lock_guard guard(cache.lock);
    cache.entries.clear();
}

}  // namespace host
