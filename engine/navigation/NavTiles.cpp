/*
 * Builds a Detour mesh from triangles with Recast, in square tiles worked on by several threads.
 * Triangles are first sorted into the tiles they may touch; each tile is then voxelised, eroded,
 * outlined and packed into a block of bytes, and the blocks are joined into one mesh. Tiles
 * overlap by a border, so that neighbours see the same ground along their common edge. The threads
 * share only a counter and read-only input, and each writes to the tiles it has claimed.
 */
#include "engine/navigation/NavTiles.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Mesh.h"

namespace {

// With cells of 0.5 m a tile is 64 m wide.
constexpr int kTileCells = 128;
constexpr float kCellHeight = 0.1f;    // m
constexpr float kOutlineError = 1.2f;  // cells; above 1, or a slanted edge stays a staircase
// With cells of 0.5 m this is 16 m².
constexpr int kSmallestIsland = 64;    // cells
constexpr unsigned kMostThreads = 4;

struct Tile {
    int x, z;
    std::vector<int> indices;  ///< of the triangles that reach it or its border
    // Allocated by Detour in `Pack`, and null if the tile yields no polygons. `Join` passes it to
    // the mesh or frees it.
    unsigned char* data = nullptr;
    int dataSize = 0, polygonCount = 0;
};

// Pairs a Recast object with its own free function, so that it is released on early returns too.
template <class T>
auto Own(T* made, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, free);
}

class TileBuilder {
public:
    // The defaults give 4 + 2 = 6 cells of erosion, a border of 9, a headroom of 30 and a step of
    // 3. `surfaces` must have at least one position.
    TileBuilder(const Mesh& surfaces, const NavMesh::Settings& settings)
        : surfaces_(surfaces),
          settings_(settings),
          // Two more: a cell that a triangle only touches counts as ground, and outlines cut corners.
          erosion_(static_cast<int>(std::ceil(settings.clearance / settings.cellSize)) + 2),
          border_(erosion_ + 3),
          headroom_(static_cast<int>(std::ceil(settings.headroom / kCellHeight))),
          step_(RoundToInt(settings.maxStep / kCellHeight)) {
        rcCalcBounds(&surfaces.positions[0].x, static_cast<int>(surfaces.positions.size()), &low_.x, &high_.x);
        // Level ground alone would otherwise give a box without height.
        high_.y += settings.headroom;
    }

    Shared<dtNavMesh> Build() const {
        std::vector<Tile> tiles = SortIntoTiles();
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            // Each increment hands out an index once, so no two threads build the same tile. A
            // thread stops at its first index past the end.
            for (size_t index = next++; index < tiles.size(); index = next++) BuildTile(tiles[index]);
        };
        {
            // The core count may be reported as 0, hence the lower limit. Leaving this block joins
            // the threads, so the tiles are complete before they are read below.
            std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
            for (std::jthread& thread : threads) thread = std::jthread(work);
        }
        // Tiles where a step failed or no ground was left have no data.
        std::erase_if(tiles, [](const Tile& tile) { return !tile.data; });
        return tiles.empty() ? nullptr : Join(tiles);
    }

private:
    float TileSize() const { return kTileCells * settings_.cellSize; }
    float BorderSize() const { return border_ * settings_.cellSize; }

    // Lists each triangle under the tiles whose square, widened by the border, its bounding box
    // meets. Places that no triangle comes near get no tile.
    std::vector<Tile> SortIntoTiles() const {
        std::map<std::pair<int, int>, std::vector<int>> indicesByTile;
        for (size_t triangle = 0; triangle < surfaces_.TriangleCount(); ++triangle) {
            const uint32_t* corners = &surfaces_.indices[triangle * 3];
            const std::vector<Vec3>& points = surfaces_.positions;
            const Vec3 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
            const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            // With 64 m tiles and a 4.5 m border, a triangle from 60 to 62 m goes from 55.5 / 64
            // to 66.5 / 64, so to tiles 0 and 1. At the low edge, -4.5 / 64 is cut to 0, so no
            // tile gets a negative index.
            const glm::ivec3 first((low - low_ - BorderSize()) / TileSize());
            const glm::ivec3 last((high - low_ + BorderSize()) / TileSize());
            for (int x = first.x; x <= last.x; ++x) {
                for (int z = first.z; z <= last.z; ++z) {
                    std::vector<int>& indices = indicesByTile[{x, z}];
                    indices.insert(indices.end(), corners, corners + 3);
                }
            }
        }
        std::vector<Tile> tiles;
        for (auto& [place, indices] : indicesByTile) tiles.push_back({place.first, place.second, std::move(indices)});
        return tiles;
    }

    // Runs the Recast steps in order, each on the result of the one before. The first failure ends
    // the chain and leaves `data` null, which drops the tile but not the mesh. The context is
    // local because each thread needs its own.
    void BuildTile(Tile& tile) const {
        rcContext context(false);
        const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
        const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
        // Erosion comes before the regions, so that outlines are drawn around ground that already
        // keeps the clearance.
        if (FindGround(context, tile, *ground) && rcErodeWalkableArea(&context, erosion_, *ground) &&
            rcBuildLayerRegions(&context, *ground, border_, kSmallestIsland) &&
            rcBuildContours(&context, *ground, kOutlineError, 0, *outlines) &&
            rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons))
            Pack(*polygons, tile);
    }

    // Voxelises the tile's triangles, then keeps the open space above them. The solid field is
    // needed only for this and is freed on return.
    bool FindGround(rcContext& context, const Tile& tile, rcCompactHeightfield& ground) const {
        // 128 + 2 * 9 = 146 cells at the default settings. Erosion also eats inwards from the rim
        // of this field; as the border is wider than the erosion, that stays outside the tile
        // proper.
        const int cells = kTileCells + 2 * border_;
        // Tile 1 starts 64 - 4.5 = 59.5 m from the low edge.
        const Vec3 low = low_ + Vec3(tile.x, 0, tile.z) * TileSize() - Vec3(BorderSize(), 0, BorderSize());
        const Vec3 high(low.x + cells * settings_.cellSize, high_.y, low.z + cells * settings_.cellSize);
        const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, settings_.cellSize, kCellHeight))
            return false;

        const float* points = &surfaces_.positions[0].x;
        const int pointCount = static_cast<int>(surfaces_.positions.size());
        const int triangles = static_cast<int>(tile.indices.size() / 3);
        // Starts as zeros, meaning not walkable; the next call marks only triangles that are level
        // enough. The others are still rasterised, as obstacles.
        std::vector<unsigned char> areas(triangles);
        rcMarkWalkableTriangles(&context, settings_.maxSlope, points, pointCount, tile.indices.data(), triangles,
                                areas.data());
        if (!rcRasterizeTriangles(&context, points, pointCount, tile.indices.data(), areas.data(), triangles, *solid,
                                  step_))
            return false;
        // Ground with too little space above it stops being walkable, as under a low beam.
        rcFilterWalkableLowHeightSpans(&context, headroom_, *solid);
        return rcBuildCompactHeightfield(&context, headroom_, step_, *solid, ground);
    }

    void Pack(rcPolyMesh& polygons, Tile& tile) const {
        std::fill_n(polygons.flags, polygons.npolys, 1);  // a query passes over a polygon without flags
        // Detour's tile y is the world's z. Vertices stay in whole cells, so the cell sizes must
        // match those of the voxel field.
        dtNavMeshCreateParams params{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .tileX = tile.x,
                                     .tileY = tile.z,
                                     .walkableHeight = settings_.headroom,
                                     .walkableClimb = settings_.maxStep,
                                     .cs = settings_.cellSize,
                                     .ch = kCellHeight};
        // The outlines already leave out the border, so these bounds are those of the tile's own
        // square and meet the neighbour's.
        std::ranges::copy(polygons.bmin, params.bmin);
        std::ranges::copy(polygons.bmax, params.bmax);
        // Detour refuses a mesh without polygons, which leaves the tile empty.
        if (dtCreateNavMeshData(&params, &tile.data, &tile.dataSize)) tile.polygonCount = polygons.npolys;
    }

    // Needs at least one tile, since the largest polygon count is read from the list; `Build`
    // checks this.
    Shared<dtNavMesh> Join(const std::vector<Tile>& tiles) const {
        const dtNavMeshParams params{
            .orig = {low_.x, low_.y, low_.z},
            .tileWidth = TileSize(),
            .tileHeight = TileSize(),
            .maxTiles = static_cast<int>(tiles.size()),
            .maxPolys = std::ranges::max_element(tiles, {}, &Tile::polygonCount)->polygonCount};
        const Shared<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // Detour packs tile, polygon and a reuse counter into one 32-bit reference. Init fails if
        // the first two leave too few bits for the counter.
        const bool fits = dtStatusSucceed(mesh->init(&params));
        if (!fits) Log::Error("The navigation mesh has too many polygons.");
        // A tile that is added belongs to the mesh, which frees its data. One that is refused, or
        // that has no mesh to go to, is freed here.
        for (const Tile& tile : tiles)
            if (!fits || dtStatusFailed(mesh->addTile(tile.data, tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(tile.data);
        return fits ? mesh : nullptr;
    }

    const Mesh& surfaces_;
    const NavMesh::Settings& settings_;
    // Members are initialised in this order, and `border_` is computed from `erosion_`.
    int erosion_, border_, headroom_, step_;  ///< in cells
    Vec3 low_, high_;
};

}  // namespace

Shared<dtNavMesh> BuildNavTiles(const Mesh& surfaces, const NavMesh::Settings& settings) {
    // Without triangles there may be no first position for the builder to read.
    return surfaces.indices.empty() ? nullptr : TileBuilder(surfaces, settings).Build();
}
