/*
 * Turns loose triangles into the bytes of a navigation mesh by baking square tiles one at a time.
 * BakeNavMesh checks the input, then NavTileBaker measures the bounds, lists the triangles near
 * each tile and takes each tile through the same chain: solid spans, open floor, outlines,
 * polygons, heights, packed Detour data. Each stage reads the result of the one before, so their
 * order is fixed. A tile without floor gives no bytes and is left out, while a step that fails
 * throws and ends the whole bake.
 */
#include "bake/navigation/NavMeshBaker.h"

#include "engine/navigation/NavMeshFile.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr int TileCells = 128;
// Region sizes count cells, so their real area follows cellSize: at 0.25, 64 cells are 4 square
// units and 400 cells are 25.
constexpr int MinIslandCells = 64;
constexpr int MergedRegionCells = 400;
// Unlike the constants counted in cells, this is a length in world units; TracePolygons divides it
// by cellSize, giving 64 cells at 0.25.
constexpr float MaxEdgeLength = 16.0f;
constexpr float MaxOutlineErrorCells = 1.3f;
// Detour accepts no more than six corners in a polygon.
constexpr int PolygonCorners = 6;
constexpr float DetailSpacingCells = 8.0f;
constexpr unsigned short WalkableFlag = 1;

// Recast objects must go back through their own rcFree function, not delete. Holding that function
// as the deleter also frees them when Require throws halfway through a tile.
template <typename T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// `step` finishes the sentence "could not ...", so it has to start with a verb.
void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::runtime_error(std::string("navigation mesh: could not ") + step);
    }
}

/// Cuts the scenery into square tiles and runs Recast over each.
class NavTileBaker {
public:
    // Reads the first corner before anything else, so `corners` must not be empty.
    NavTileBaker(std::span<const glm::vec3> corners, const NavMeshSettings& settings)
        : _corners(corners), _settings(settings), _min(corners.front()), _max(corners.front()) {
        for (const glm::vec3& corner : corners) {
            _min = glm::min(_min, corner);
            _max = glm::max(_max, corner);
        }
        // Adds a walker's height above the highest corner, so that even perfectly flat scenery
        // gets a box with some height.
        _max.y += settings.height;
        // The highest tile index plus one is the count: an extent of 40 with tiles of 32 gives
        // index 1, so two tiles.
        _grid = TileAt(_max) + 1;
        Require(_grid.x * _grid.y <= engine::NavMeshFile::MaxTiles, "cover so large an area");
    }

    engine::NavMeshFile Bake() {
        engine::NavMeshFile file{.origin = _min, .tileSize = TileSize(), .tiles = {}};
        const auto trianglesByTile = SortTriangles();
        for (int z = 0; z < _grid.y; ++z) {
            for (int x = 0; x < _grid.x; ++x) {
                // The index must match the row order that SortTriangles uses. Skipping empty tiles
                // loses no positions, because Pack stores a tile's coordinates in its data.
                auto tile = BakeTile({x, z}, trianglesByTile[z * _grid.x + x]);
                if (!tile.empty()) {
                    file.tiles.push_back(std::move(tile));
                }
            }
        }
        return file;
    }

private:
    float TileSize() const { return TileCells * _settings.cellSize; }
    int RadiusCells() const { return static_cast<int>(std::ceil(_settings.radius / _settings.cellSize)); }
    int HeightCells() const { return static_cast<int>(std::ceil(_settings.height / _settings.cellHeight)); }
    // Rounds down where the radius and height round up, so that a coarse grid never grants a
    // higher step than was asked for: 0.35 / 0.1 gives 3 cells, but a height of 2.0 gives 20.
    int ClimbCells() const { return static_cast<int>(_settings.climb / _settings.cellHeight); }
    /// A tile looks this far into its neighbours, so that their edges meet.
    int BorderCells() const { return RadiusCells() + 3; }
    float Border() const { return static_cast<float>(BorderCells()) * _settings.cellSize; }

    // The y of the result counts tiles along z. The conversion to integers cuts towards zero, and
    // points outside the grid give indices that the caller must clamp.
    glm::ivec2 TileAt(glm::vec3 point) const { return glm::vec2(point.x - _min.x, point.z - _min.z) / TileSize(); }

    /// For each tile, the first corner of every triangle that may touch it.
    std::vector<std::vector<std::size_t>> SortTriangles() const {
        std::vector<std::vector<std::size_t>> tiles(static_cast<std::size_t>(_grid.x * _grid.y));
        // One or two corners left over at the end are ignored.
        for (std::size_t first = 0; first + 2 < _corners.size(); first += 3) {
            const glm::vec3 a = _corners[first], b = _corners[first + 1], c = _corners[first + 2];
            // Widening by the border puts a triangle into the neighbours that will look at it.
            // With tiles of 32 and a border of 1.25, one spanning 30 to 31 reaches 32.25 and so
            // lands in tiles 0 and 1.
            const glm::ivec2 from = glm::max(TileAt(glm::min(a, glm::min(b, c)) - Border()), 0);
            const glm::ivec2 to = glm::min(TileAt(glm::max(a, glm::max(b, c)) + Border()), _grid - 1);
            for (int z = from.y; z <= to.y; ++z) {
                for (int x = from.x; x <= to.x; ++x) {
                    tiles[z * _grid.x + x].push_back(first);
                }
            }
        }
        return tiles;
    }

    std::vector<std::byte> BakeTile(glm::ivec2 tile, const std::vector<std::size_t>& triangles) {
        if (triangles.empty()) {
            return {};
        }
        // The solid height field is freed at the end of this statement, but the floor must live
        // on: the detail mesh below samples its heights.
        const auto floor = FindFloor(*Rasterise(tile, triangles));
        const auto polygons = TracePolygons(*floor);
        if (polygons->npolys == 0) {
            return {};
        }
        Require(polygons->npolys <= engine::NavMeshFile::MaxTilePolygons, "fit so many obstacles into one tile");
        RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // Samples heights every 8 cells, 2 units by default, and lets the surface stray by about
        // one cellHeight.
        Require(rcBuildPolyMeshDetail(&_context, *polygons, *floor, DetailSpacingCells * _settings.cellSize,
                                      _settings.cellHeight, *detail),
                "measure heights");
        return Pack(tile, *polygons, *detail);
    }

    RecastPtr<rcHeightfield> Rasterise(glm::ivec2 tile, const std::vector<std::size_t>& triangles) {
        // The box and the cell count must describe the same area. By default tile 1 starts at 32 -
        // 1.25 = 30.75 and is 34.5 wide, which is 138 cells of 0.25, or 128 plus 5 on both sides.
        const glm::vec2 start = glm::vec2(_min.x, _min.z) + glm::vec2(tile) * TileSize() - Border();
        const glm::vec2 end = start + TileSize() + 2.0f * Border();
        const float min[] = {start.x, _min.y, start.y};
        const float max[] = {end.x, _max.y, end.y};
        const int cells = TileCells + 2 * BorderCells();
        RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        Require(
            rcCreateHeightfield(&_context, *solid, cells, cells, min, max, _settings.cellSize, _settings.cellHeight),
            "make a height field");
        for (const std::size_t first : triangles) {
            const glm::vec3 &a = _corners[first], &b = _corners[first + 1], &c = _corners[first + 2];
            // Steep triangles are still drawn, as unwalkable, so that they stand as obstacles.
            const unsigned char area = IsLevel(glm::cross(b - a, c - a)) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&_context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c), area, *solid,
                                ClimbCells());
        }
        // This filter makes low steps walkable again, so it runs first; the next two then take
        // away ledges and places without headroom, including ones it has just restored.
        rcFilterLowHangingWalkableObstacles(&_context, ClimbCells(), *solid);
        rcFilterLedgeSpans(&_context, HeightCells(), ClimbCells(), *solid);
        rcFilterWalkableLowHeightSpans(&_context, HeightCells(), *solid);
        return solid;
    }

    bool IsLevel(glm::vec3 normal) const {
        // Compares without dividing, so a triangle with no area is simply not level. At 45 degrees
        // the limit is 0.707: a slope of 30 passes with 0.866 and one of 60 fails with 0.5. The
        // absolute value makes the winding irrelevant.
        return std::abs(normal.y) > glm::length(normal) * std::cos(glm::radians(_settings.maxSlopeDegrees));
    }

    RecastPtr<rcCompactHeightfield> FindFloor(rcHeightfield& solid) {
        RecastPtr<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&_context, HeightCells(), ClimbCells(), solid, *floor), "find the floor");
        // Shrinks the floor by the walker's radius, so the mesh shows where its centre may go.
        // This must precede the distance field, which the regions are grown from.
        Require(rcErodeWalkableArea(&_context, RadiusCells(), *floor), "keep clear of walls");
        Require(rcBuildDistanceField(&_context, *floor), "measure the floor");
        Require(rcBuildRegions(&_context, *floor, BorderCells(), MinIslandCells, MergedRegionCells), "find regions");
        return floor;
    }

    RecastPtr<rcPolyMesh> TracePolygons(rcCompactHeightfield& floor) {
        RecastPtr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const int maxEdgeCells = static_cast<int>(MaxEdgeLength / _settings.cellSize);
        Require(rcBuildContours(&_context, floor, MaxOutlineErrorCells, maxEdgeCells, *outlines), "trace outlines");
        RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        // Without outlines the mesh stays empty with no polygons, which BakeTile takes as a tile
        // with nothing in it, not as a failure.
        if (outlines->nconts > 0) {
            Require(rcBuildPolyMesh(&_context, *outlines, PolygonCorners, *polygons), "make polygons");
        }
        return polygons;
    }

    std::vector<std::byte> Pack(glm::ivec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
        // Detour's default filter refuses polygons whose flags are zero, so each one gets a flag.
        const std::vector<unsigned short> flags(static_cast<std::size_t>(polygons.npolys), WalkableFlag);
        // The parameters only borrow these arrays; dtCreateNavMeshData copies them into one block.
        // Vertices are in cells, which cs and ch scale, while the walker's sizes are in world
        // units.
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = flags.data();
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = detail.meshes;
        params.detailVerts = detail.verts;
        params.detailVertsCount = detail.nverts;
        params.detailTris = detail.tris;
        params.detailTriCount = detail.ntris;
        params.tileX = tile.x;
        params.tileY = tile.y;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.walkableHeight = _settings.height;
        params.walkableRadius = _settings.radius;
        params.walkableClimb = _settings.climb;
        params.cs = _settings.cellSize;
        params.ch = _settings.cellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size), "pack a tile");
        // Detour allocated the block, so dtFree must release it; the bytes are copied out before
        // that happens.
        const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
        const auto bytes = std::as_bytes(std::span(data, static_cast<std::size_t>(size)));
        return {bytes.begin(), bytes.end()};
    }

    // Borrowed, so the caller's corners must outlive the baker.
    std::span<const glm::vec3> _corners;
    NavMeshSettings _settings;
    glm::vec3 _min;
    glm::vec3 _max;
    glm::ivec2 _grid{};
    // False turns off Recast's logging and timers, so failures show only in return values.
    rcContext _context{false};
};

}  // namespace

std::vector<std::byte> BakeNavMesh(std::span<const glm::vec3> corners, const NavMeshSettings& settings) {
    Require(corners.size() >= 3, "find any scenery");
    const engine::NavMeshFile file = NavTileBaker(corners, settings).Bake();
    Require(!file.tiles.empty(), "find any ground to walk on");
    return file.Encode();
}

}  // namespace bake
