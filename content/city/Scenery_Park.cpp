/*
 * Shapes the park as a grid of heights and a grid of layer weights, hands both to a Terrain
 * component, and places the visible scenery by the same numbers. ParkGround has to be built first,
 * because the ground mesh, the paths and the planting all ask it for heights and distances.
 * Furniture and plants are planned flat and then draped over the sampled ground. Random choices
 * come from the canvas, so the order of the drawing calls can change what grows where.
 */
#include "content/city/Land.h"
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"
#include "engine/physics/Terrain.h"
#include "engine/storage/Resources.h"

using namespace Polylines;

namespace {

constexpr int kHeightSamples = 41, kSplatSamples = 160, kGrassLayer = 0, kGravelLayer = 1;
constexpr float kLowest = -1, kHighest = 7, kUnderRoads = -0.06f;
constexpr float kPathWidth = 6, kPondRadius = 27, kPondLevel = -0.12f;

/// Rolling ground that sinks to just under the roads at its edge, and under the pond.
class ParkGround {
public:
    // The order of steps matters: sampling the heights needs the origin, the size and the pond,
    // and sampling the splat also needs the finished paths. Only a reference to the edge is kept,
    // so the edge must outlive this object.
    explicit ParkGround(const Polyline& edge) : edge_(edge), pond_(OnGround(CityLayout::Get().pond)) {
        for (const std::vector<Vec2>& places : CityLayout::Get().parkPaths) {
            Polyline points;
            for (Vec2 place : places) points.push_back(OnGround(place));
            paths.push_back(Curve(points));
        }
        Bounds bounds;
        for (Vec3 point : edge) bounds.Include(point);
        origin = {bounds.min.x, kLowest, bounds.min.z};
        data->size = {bounds.Size().x, kHighest - kLowest, bounds.Size().z};
        SampleHeights();
        SampleSplat();
    }

    // Reads the sampled grid, not the formula behind it, so that props stand on the ground as it
    // is drawn. The height of the incoming point is ignored.
    Vec3 Drape(Vec3 point) const {
        return {point.x, origin.y + data->HeightAt(point.x - origin.x, point.z - origin.z), point.z};
    }
    float DistanceToPath(Vec3 point) const {
        float nearest = data->size.x;
        for (const Polyline& path : paths) nearest = std::min(nearest, DistanceTo(path, point));
        return nearest;
    }
    /// In pond radii.
    float DistanceToPond(Vec3 point) const { return Length(Flat(point - pond_) * Vec3(0.85f, 0, 1.1f)) / kPondRadius; }
    bool IsOpenGround(Vec3 point) const { return Encloses(edge_, point) && !Scenery::IsReserved(point); }

    Vec3 origin;
    Shared<TerrainData> data = std::make_shared<TerrainData>();
    std::vector<Polyline> paths;

private:
    // Walks the grid row by row along x: with 41 samples, index 42 is column 1 of row 1. Heights
    // step by 1/40 from 0, so samples lie on both borders. Splat cells step by 1/160 from 0.5,
    // which gives their centres.
    Vec3 PointOf(int index, int samples, float step, float start) const {
        return Flat(origin) + (Vec3(index % samples, 0, index / samples) + start) * step * Flat(data->size);
    }
    float HeightAt(Vec3 point) const {
        if (!IsOpenGround(point)) return kUnderRoads;
        const float inside = std::min(DistanceTo(edge_, point), DistanceTo(CitySites::OfCity().plaza.Outline(), point));
        const float hills =
            0.3f + 6 * Square(Noise(point.x / 55, point.z / 55)) * Ease((DistanceToPond(point) - 1) / 1.2f);
        // Hills fade in between 5 and 39 units from the edge or the plaza, whichever is nearer, so
        // that the ground meets both at the height under the roads.
        const float land = Lerp(kUnderRoads, hills, Ease((inside - 5) / 34));
        // The bed lies at -0.5 at 0.6 pond radii and has risen to the land by 1.3, so it passes
        // the water level of -0.12 in between and forms the shore there.
        return Lerp(-0.5f, land, Ease((DistanceToPond(point) - 0.6f) / 0.7f));
    }
    void SampleHeights() {
        data->heightResolution = kHeightSamples;
        // Stored as fractions of the range from -1 to 7: a height of -0.06 becomes 0.94 / 8 =
        // 0.1175.
        for (int i = 0; i < kHeightSamples * kHeightSamples; ++i)
            data->heights.push_back(
                InverseLerp(kLowest, kHighest, HeightAt(PointOf(i, kHeightSamples, 1.f / (kHeightSamples - 1), 0))));
    }
    void SampleSplat() {
        data->splatWidth = data->splatHeight = kSplatSamples;
        data->layerCount = 2;
        data->splatWeights.resize(2 * kSplatSamples * kSplatSamples);
        for (int i = 0; i < kSplatSamples * kSplatSamples; ++i) {
            const Vec3 point = PointOf(i, kSplatSamples, 1.f / kSplatSamples, 0.5f);
            const bool gravel = DistanceToPath(point) < kPathWidth / 2 || DistanceToPond(point) < 1.1f;
            // The resize left zeros, so a single 1 makes the cell wholly grass or wholly gravel.
            data->splatWeights[2 * i + (gravel ? kGravelLayer : kGrassLayer)] = 1;
        }
    }

    const Polyline& edge_;
    Vec3 pond_;
};

void DrawGround(CityCanvas& canvas, const ParkGround& ground) {
    Mesh mesh = ground.data->ToMesh();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // The mesh is relative to the terrain's corner, while the canvas and the distance tests
        // work in world space.
        const Vec3 point = mesh.positions[i] += ground.origin;
        const Color grass = Lerp(Palette::grass, Color::Hex(0xa9c05e), point.y / 3);
        mesh.uvs[i] = {point.x, point.z};
        mesh.colors.push_back(Lerp(Palette::sand, grass, (ground.DistanceToPond(point) - 1) / 0.25f));
    }
    canvas.Ground(Colors::white, Finish::Grass).Append(mesh);
    const auto frame = canvas.At(OnGround(CityLayout::Get().pond));
    // The disc of radius 40.5 reaches past the pond's longer half-axis, 27 / 0.85 = 31.8, and the
    // rising ground hides the rest.
    canvas.Ground(Palette::water, Finish::Water).Floor(MeshBuilder::Circle(kPondRadius * 1.5f, 8), kPondLevel);
}

void DrawPath(CityCanvas& canvas, const ParkGround& ground, const Polyline& path) {
    const Polyline left = Offset(path, -kPathWidth / 2), right = Offset(path, kPathWidth / 2);
    // Each segment is its own closed outline, hence the repeated first corner. Pairing by index
    // relies on Offset giving one point for each point of the path.
    for (size_t i = 1; i < path.size(); ++i) canvas.Gravel({left[i - 1], left[i], right[i], right[i - 1], left[i - 1]});

    for (float along = 22; along < LengthOf(path); along += 46) {
        const Pose seat = Within(At(path, along), {kPathWidth / 2 + 1, 0, 0}, -90);
        if (!ground.IsOpenGround(seat.position) || ground.DistanceToPath(seat.position) < kPathWidth / 2) continue;
        Scenery::Bench(canvas, {ground.Drape(seat.position), seat.rotation});
        Scenery::Lantern(canvas, ground.Drape(seat.ToWorld({2.2f, 0, 0})));
        // The seat is 4 right of the centre line and faces the path, so 10.5 ahead of it is 6.5
        // beyond the centre on a straight stretch. That just passes the test against 6 below.
        const Vec3 opposite = seat.ToWorld({0, 0, kPathWidth + 4.5f});
        if (ground.IsOpenGround(opposite) && ground.DistanceToPath(opposite) > kPathWidth)
            Trees::FlowerBed(canvas, ground.Drape(opposite), 2.6f);
    }
}

/// In groves, which leaves lawns to drive across.
void Plant(CityCanvas& canvas, const ParkGround& ground, const Polyline& edge) {
    for (const Plot& plot : Land(edge, Scenery::ReservedPlots()).TakeGrid({8, 8}, 4)) {
        const Vec3 point = plot.pose.position + OnGround(canvas.random.InCircle()) * 4.f;
        // Tested after the random shift, which could have moved a tree onto a path or into the
        // water.
        if (ground.DistanceToPath(point) < kPathWidth || ground.DistanceToPond(point) < 1.3f) continue;
        // Where the noise is high, 85% of the places get a tree and 1.5% a bush (0.15 * 0.1).
        // Elsewhere it is 10% and 9%.
        if (canvas.random.Chance(Noise(point.x / 45 + 9, point.z / 45) > 0.5f ? 0.85f : 0.1f))
            Trees::Any(canvas, ground.Drape(point));
        else if (canvas.random.Chance(0.1f))
            Trees::Bush(canvas, ground.Drape(point), 1.2f, canvas.Pick(Palette::leaves));
    }
}

/// Slopes from a paved edge, which runs with the park on its right, down into the terrain.
void Verge(CityCanvas& canvas, const Polyline& edge) {
    const Vec2 foot(3.2f, -0.24f);
    // The band drops below the terrain's -0.06 about 0.8 from the edge, and its foot ends buried,
    // so no gap shows at the seam. The same shape is then laid as footing.
    Shapes::Band(canvas.Ground(Palette::grass, Finish::Grass), edge, {}, foot);
    Shapes::Band(canvas.Floor(CityCanvas::Footing::Grassy), edge, {}, foot);
}

}  // namespace

void Scenery::Park(CityCanvas& canvas, const Polyline& edge, SceneObject& root) {
    const ParkGround ground(edge);
    Terrain& terrain = root.AddChild("Park", ground.origin).Add<Terrain>();
    terrain.material = Resources::Load<SurfaceMaterial>("Surfaces/Terrain");
    terrain.SetData(ground.data);

    DrawGround(canvas, ground);
    Verge(canvas, edge);
    // Reversed, because here the park lies outside the outline and must still be on the right.
    Verge(canvas, Reversed(CitySites::OfCity().plaza.Outline()));
    for (const Polyline& path : ground.paths) DrawPath(canvas, ground, path);
    Plant(canvas, ground, edge);
}
