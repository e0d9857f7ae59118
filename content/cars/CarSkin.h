#pragma once

#include "content/cars/CarShape.h"
#include "content/kit/MeshBuilder.h"

/// The meshes that a car is made of. From `Door` on, there is a left one and a right one.
enum class CarPart {
    Shell,
    Glass,
    Bonnet,
    Boot,
    FrontBumper,
    RearBumper,
    Door,
    HeadLamp,
    TailLamp,
    ReverseLamp,
    FrontIndicator,
    RearIndicator
};
inline constexpr size_t kCarParts = static_cast<size_t>(CarPart::RearIndicator) + 1;

/// A convex volume: what lies behind all of its planes.
struct CarRegion {
    enum class View { Front, Side, Top };  ///< outlines are (x, y), (z, y) and (x, z)

    std::vector<Vec4> planes;

    CarRegion& Behind(Vec3 point, Vec3 normal);
    /// An empty outline sets no limit.
    CarRegion& Within(View view, const MeshBuilder::Outline& outline);
};

/// The right half of a car's surface, as convex facets out of which features are cut, so that their edges are crisp
/// however coarse the grid is.
class CarSkin {
public:
    using Vertex = MeshBuilder::Vertex;
    struct Facet {
        std::vector<Vertex> corners;
        CarZone zone = CarZone::Body;
        CarFinish finish = CarFinish::Paint;
        CarPart panel = CarPart::Shell;
        int sheet = 0;  ///< the edge between two sheets is a crease
    };
    using Facets = std::vector<Facet>;
    using Filter = std::function<bool(const Facet&)>;

    Facets facets;

    /// Repeated corners are dropped.
    void Add(const MeshBuilder::Points& corners, CarZone zone, CarFinish finish, int sheet = 0);
    void SmoothNormals();

    /// The pieces of the chosen facets that lie in a region.
    Facets Copy(const CarRegion& region, const Filter& chosen) const;
    /// The same, leaving a hole.
    Facets Cut(const CarRegion& region, const Filter& chosen);
    /// Calls `visit` with each edge of a piece that the region's boundary made.
    static void VisitCutEdges(const Facet& piece, const CarRegion& region,
                              const std::function<void(const Vertex&, const Vertex&)>& visit);

    /// Where a line through `point` first meets the surface when it comes from far along `side`; else `point` itself.
    Vertex Probe(Vec3 point, Vec3 side) const;
};
