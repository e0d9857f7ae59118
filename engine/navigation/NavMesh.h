#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

struct Mesh;
class dtNavMesh;
class dtNavMeshQuery;

/// Where computer-driven vehicles may go, as linked polygons. Main thread only.
class NavMesh : public Asset {
public:
    struct Settings {
        float cellSize = 0.5f;  ///< m; the build takes four times as long at half the size
        float clearance = 2;    ///< m kept from every edge, and up to 2 cells more: roads must be 8 m wide
        float headroom = 3;     ///< m
        float maxStep = 0.3f;   ///< m
        float maxSlope = 35;    ///< degrees
    };
    using Polygon = uint32_t;
    using Corridor = std::vector<Polygon>;
    /// A point on the mesh.
    struct Spot {
        Polygon polygon;
        Vec3 point;
    };

    /// From triangles in world space: those that face up are ground, the others are in the way. The time taken grows
    /// with the area that they cover.
    explicit NavMesh(const Mesh& surfaces) : NavMesh(surfaces, Settings()) {}
    NavMesh(const Mesh& surfaces, const Settings& settings);

    float Clearance() const { return clearance_; }
    std::optional<Spot> Nearest(Vec3 position, float maxDistance) const;
    /// Whether the straight line stays on the mesh, and on one level of it.
    bool IsClear(Vec3 from, Vec3 to) const;
    /// Appends the polygons that lead to `to`, or as near to it as can be reached.
    void Search(const Spot& from, const Spot& to, Corridor& corridor) const;
    Vec3 NearestOn(Polygon polygon, Vec3 position) const;
    /// The shortest line through the corridor, both ends included.
    void PullTight(std::span<const Polygon> corridor, Vec3 from, Vec3 to, std::vector<Vec3>& line) const;

private:
    float clearance_;
    Shared<dtNavMesh> mesh_;
    Shared<dtNavMeshQuery> query_;
};
