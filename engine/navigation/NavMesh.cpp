/*
 * Wraps Detour's queries over a tiled mesh that is built once, in the constructor. `Nearest` turns
 * a position into a polygon and a point, `Search` turns two of these into a corridor of polygons,
 * and `PullTight` turns the corridor into a line. The query object and its node pool are shared by
 * the const methods, so calls must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavTiles.h"

namespace {

constexpr int kMostSearchNodes = 16384, kLongestCorridor = 2048, kMostCorners = 256;
constexpr float kLevelChange = 2.5f;  // m

// The header names the type without including Detour; a Detour built with 64-bit references stops
// the build here.
static_assert(std::is_same_v<NavMesh::Polygon, dtPolyRef>);
const dtQueryFilter kEverywhere;

}  // namespace

NavMesh::NavMesh(const Mesh& surfaces, const Settings& settings)
    : clearance_(settings.clearance),
      mesh_(BuildNavTiles(surfaces, settings)),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // Without a mesh the query is never initialised. `Nearest` then returns nothing, so callers
    // get no polygon to pass to the other methods.
    if (mesh_)
        query_->init(mesh_.get(), kMostSearchNodes);
    else
        Log::Warning("The navigation mesh is empty: no ground is wide and level enough.");
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float maxDistance) const {
    if (!mesh_ || !IsFinite(position)) return {};
    // Small boxes first: nearly every query is on the mesh, and a large box holds many polygons.
    for (float reach = std::min(4.f, maxDistance);; reach = std::min(reach * 4, maxDistance)) {
        // With a `maxDistance` of 250 the reach goes 4, 16, 64, 250.
        const Vec3 box(reach);
        Spot spot{};
        query_->findNearestPoly(&position.x, &box.x, &kEverywhere, &spot.polygon, &spot.point.x);
        // The box's corners lie further out than `reach`, so a point found there may be beaten by
        // one just outside a face. It counts only once a larger box confirms it.
        if (spot.polygon && Distance(spot.point, position) <= reach) return spot;
        if (!(reach < maxDistance)) return {};
    }
}

bool NavMesh::IsClear(Vec3 from, Vec3 to) const {
    // The ends are often vertices of the mesh's edge, where rounding would decide.
    const Vec3 inset = Normalized(to - from) * 0.1f;
    from += inset;
    to -= inset;
    const auto start = Nearest(from, 2);
    // The inset start must itself lie on the mesh, seen from above; otherwise the ray would begin
    // somewhere else.
    if (!start || Length(Flat(start->point - from)) > 0.01f) return false;
    dtRaycastHit hit{};
    // Detour sets `t` to a huge value when the ray meets no wall, and to the fraction of the way
    // covered when it does.
    query_->raycast(start->polygon, &from.x, &to.x, &kEverywhere, 0, &hit);
    // The ray ignores height: a line that climbs may pass under its end.
    return hit.t >= 1 && std::abs(to.y - from.y) < kLevelChange;
}

void NavMesh::Search(const Spot& from, const Spot& to, Corridor& corridor) const {
    Polygon found[kLongestCorridor];
    int count = 0;
    query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kEverywhere, found, &count,
                     kLongestCorridor);
    // Appending lets `NavRoute::Patch` chain two searches around an old corridor.
    corridor.insert(corridor.end(), found, found + count);
}

Vec3 NavMesh::NearestOn(Polygon polygon, Vec3 position) const {
    Vec3 point;
    query_->closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
    return point;
}

void NavMesh::PullTight(std::span<const Polygon> corridor, Vec3 from, Vec3 to, std::vector<Vec3>& line) const {
    float points[kMostCorners][3];
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), points[0], nullptr,
                             nullptr, &count, kMostCorners);
    line.clear();
    for (const auto& [x, y, z] : std::span(points, count)) line.emplace_back(x, y, z);
    // Ends that coincide give a single point. The line still gets two, so `front` and `back` can
    // be read.
    if (count < 2) line = {from, to};
}
