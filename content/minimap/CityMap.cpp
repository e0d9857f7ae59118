/*
 * Paints the city as one mesh of flat coloured sheets below the ground and adds it to the scene on
 * the map layer. Each drawing step moves MapPainter up before it adds shapes, apart from the sea,
 * which lies at the bottom. The order of the calls in AddTo therefore decides what covers what
 * when seen from above. Colours are stored in the mesh, so a single unlit material serves for
 * everything.
 */
#include "content/minimap/CityMap.h"

#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/kit/StockMaterials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Ostrel_Settings.h"

namespace {

constexpr Color kSea = Color::Hex(0x17405f), kBlock = Color::Hex(0x1a2230), kGarden = Color::Hex(0x1c2a2c);
constexpr Color kPark = Color::Hex(0x22503c), kPath = Color::Hex(0x4c7a5e), kBuilding = Color::Hex(0x2e3a4f);
constexpr Color kYard = Color::Hex(0x4d5a72);
// Indexed by the value of RoadClass, so the order here must follow that of its enumerators.
constexpr std::array kRoads{Color::Hex(0x76849d), Color::Hex(0x9aa8c0), Color::Hex(0xc9b485)};  ///< by class

constexpr float kDepth = 40;             ///< m under the ground, where no other view comes across it
constexpr float kSmallestBuilding = 45;  ///< m²

/// Draws a map in sheets, each of which covers those before it.
class MapPainter {
public:
    // Shapes on one sheet lie at the same height, so those that overlap there should share a
    // colour. The eight steps taken in all lead from -40 to -36, still far below the ground.
    void NextSheet() { height_ += 0.5f; }
    void Fill(const Polyline& loop, Color color) { In(color).Floor(Shapes::Plan(loop), height_); }
    void Disc(Vec2 middle, Vec2 radii, Color color) {
        // The unit circle is stretched to the radii on the ground but keeps a scale of 1 in
        // height, or it would leave its sheet.
        const auto frame = mesh_.At(OnGround(middle), {}, OnGround(radii, 1));
        In(color).Floor(MeshBuilder::Circle(1, 20), height_);
    }
    void Stroke(const Polyline& line, float width, Color color) {
        Shapes::Band(In(color), Polylines::Simplified(line), {-width / 2, height_}, {width / 2, height_});
    }
    Shared<Mesh> Build() const { return mesh_.Build(); }

private:
    MeshBuilder& In(Color color) {
        // The builder keeps this colour for whatever is added next, so each shape has to fetch the
        // builder through here.
        mesh_.color = color;
        return mesh_;
    }

    MeshBuilder mesh_;
    float height_ = -kDepth;
};

Polyline CurveThrough(const std::vector<Vec2>& places) {
    Polyline points;
    for (Vec2 place : places) points.push_back(OnGround(place));
    return Polylines::Curve(points);
}

void DrawLandAndSea(MapPainter& map, const CityLayout& layout) {
    // A fan from the city's centre out to 1200 m, between the two bearings of the coast. If they
    // were 0 and 90 degrees, its points would lie at 0, 22.5, 45, 67.5 and 90. The part under the
    // city does no harm, as the land is drawn over it.
    Polyline sea{OnGround(layout.centre)};
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
        sea.push_back(sea[0] + Yaw(Lerp(layout.coast.x, layout.coast.y, t)) * kForward * 1200.f);
    sea.push_back(sea[0]);
    map.Fill(sea, kSea);
    map.NextSheet();
    map.Fill(Polylines::Simplified(CurveThrough(layout.boundary)), kBlock);
}

void DrawGreens(MapPainter& map, const CityLayout& layout) {
    map.NextSheet();
    for (const Polyline& block : RoadGraph::OfCity().blocks) {
        // Blocks of other districts get no shape here and keep the colour of the land beneath.
        const District district = Scenery::DistrictOf(block);
        if (district == District::Park || district == District::Residential)
            map.Fill(Polylines::Simplified(block), district == District::Park ? kPark : kGarden);
    }
    map.NextSheet();
    for (const std::vector<Vec2>& path : layout.parkPaths) map.Stroke(CurveThrough(path), 4, kPath);
    map.Disc(layout.pond, {28, 22}, kSea.Scaled(1.3f));
}

void DrawSites(MapPainter& map, const CityLayout& layout) {
    map.NextSheet();
    for (const Plot& yard : CitySites::OfCity().Yards()) map.Fill(yard.Extended(layout.pavementWidth).Outline(), kYard);
    for (const CitySites::Ramp& ramp : CitySites::OfCity().ramps) map.Fill(ramp.strip.Outline(), kYard);
}

void DrawBuildings(MapPainter& map, std::span<const Polyline> footprints) {
    map.NextSheet();
    // The sign of the area depends on which way the outline runs, so only its size is compared.
    for (const Polyline& footprint : footprints)
        if (std::abs(Polylines::Area(footprint)) >= kSmallestBuilding) map.Fill(footprint, kBuilding);
}

void DrawRoads(MapPainter& map) {
    // A sheet for each class, from minor to major, so that an avenue runs unbroken across the
    // streets it meets, and the ring across both.
    for (RoadClass roadClass : {RoadClass::Street, RoadClass::Avenue, RoadClass::Ring}) {
        map.NextSheet();
        const Color color = kRoads[static_cast<size_t>(roadClass)];
        for (const RoadGraph::Road& road : RoadGraph::OfCity().roads) {
            if (road.roadClass != roadClass) continue;
            // Roads under 10 m are widened and those above it narrowed: 6 m becomes 7.2, and 20 m
            // becomes 17.
            const float width = road.profile.width * 0.7f + 3;  // true to scale, streets would be too faint
            map.Stroke(road.centreLine, width, color);
            // Discs round off the ends and fill the notch where roads of one class meet at an
            // angle.
            for (Vec3 end : {road.centreLine.front(), road.centreLine.back()})
                map.Disc({end.x, end.z}, Vec2(width / 2), color);
        }
    }
}

}  // namespace

int CityMap::Layer() { return Layers::Named(Ostrel_Settings::Instance()->layerOstrelMap); }

void CityMap::AddTo(SceneObject& city, std::span<const Polyline> footprints) {
    const CityLayout& layout = CityLayout::Get();
    MapPainter map;
    DrawLandAndSea(map, layout);
    DrawGreens(map, layout);
    DrawSites(map, layout);
    DrawBuildings(map, footprints);
    DrawRoads(map);

    SceneObject& object = city.AddChild("Map");
    object.SetLayer(Layer());
    MeshRenderer& renderer = MeshRenderer::AddTo(object, map.Build(), StockMaterials::Glow());
    renderer.isStatic = true;
    // The sheets are a drawing and not part of the world, so they must not throw shadows in it.
    renderer.castShadows = false;
}
