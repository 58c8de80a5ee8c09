/*
 * Loads ".navmesh" resources into Detour and finds walkable paths across them. The constructor
 * sets up the grid, adds the file's tiles and then prepares the query, throwing ContentError if a
 * step fails. FindPath snaps both ends to the mesh, searches for a chain of polygons and pulls it
 * straight into corners; it returns nothing when there is no complete path.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr int SearchNodes = 16384;
constexpr int MaxPathPolygons = 2048;
constexpr int MaxPathCorners = 256;

void RequireDetour(dtStatus status) {
    if (dtStatusFailed(status)) throw ContentError("the navigation mesh cannot be used");
}

Ref<Authored> LoadNavMesh(const ResourceFile& file) {
    return CreateAsset<NavMesh>(NavMeshFile::Decode(std::as_bytes(std::span(file.bytes))));
}

// Exists for its initializer, which registers the loader during static initialization; the value
// is not read.
[[maybe_unused]] const bool navMeshRegistered = Resources::RegisterLoader(".navmesh", LoadNavMesh);

}  // namespace

NavMesh::NavMesh(NavMeshFile file)
    : _file(std::move(file)),
      _mesh(dtAllocNavMesh(), dtFreeNavMesh),
      _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const dtNavMeshParams grid{{_file.origin.x, _file.origin.y, _file.origin.z},
                               _file.tileSize,
                               _file.tileSize,
                               NavMeshFile::MaxTiles,
                               NavMeshFile::MaxTilePolygons};
    RequireDetour(_mesh->init(&grid));
    for (std::vector<std::byte>& tile : _file.tiles) {
        // The flags are 0, without DT_TILE_FREE_DATA, so Detour uses the bytes in place and does
        // not free them. `_file.tiles` must keep them unmoved for as long as `_mesh` is in use.
        RequireDetour(_mesh->addTile(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()), 0, 0,
                                     nullptr));
    }
    RequireDetour(_query->init(_mesh.get(), SearchNodes));
}

// Although const, it uses the search state inside `_query`, so calls on one mesh must not overlap.
std::optional<NavPath> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    const dtQueryFilter anyGround;
    const auto snap = [&](Vector3& point) {
        dtPolyRef polygon = 0;
        // Copied because `point` is also where the snapped position is written. The polygon stays
        // 0 when none lies within SnapReach.
        const Vector3 wanted = point;
        _query->findNearestPoly(glm::value_ptr(wanted), glm::value_ptr(SnapReach), &anyGround, &polygon,
                                glm::value_ptr(point));
        return polygon;
    };
    const dtPolyRef start = snap(from);
    const dtPolyRef end = snap(to);
    if (!start || !end) return std::nullopt;

    std::array<dtPolyRef, MaxPathPolygons> polygons;
    int polygonCount = 0;
    _query->findPath(start, end, glm::value_ptr(from), glm::value_ptr(to), &anyGround, polygons.data(), &polygonCount,
                     MaxPathPolygons);
    // Detour also succeeds with a partial path, which leads to the nearest polygon it could reach.
    // Just a chain that ends in the wanted polygon counts.
    if (polygonCount == 0 || polygons[polygonCount - 1] != end) return std::nullopt;

    // Sized in full beforehand because Detour writes the corners into it as consecutive floats; it
    // is cut to the real count afterwards.
    NavPath corners(MaxPathCorners);
    int cornerCount = 0;
    const dtStatus status =
        _query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), polygons.data(), polygonCount,
                                 glm::value_ptr(corners.front()), nullptr, nullptr, &cornerCount, MaxPathCorners);
    // Running out of room is a detail of a successful status, so it is tested separately. A path
    // cut off at the corner limit would stop short of the target.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return std::nullopt;
    corners.resize(cornerCount);
    return corners;
}

}  // namespace engine
