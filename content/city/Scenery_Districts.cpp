/*
 * Fills each city block according to its district, which is that of the nearest seed point in the
 * layout. For each block, Districts reseeds the random source, insets the outline past the
 * pavement and works out the district. Parks go to their own routine; other blocks get ground from
 * Cover and a Land that knows the reserved plots, which is handed to one builder. The builders
 * share that Land and take plots from it in turn, buildings first and greenery or small yards
 * last, so the order of their loops decides what gets the room.
 */
#include "content/city/Buildings.h"
#include "content/city/Land.h"
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"
#include "content/kit/Once.h"
#include "engine/core/Bounds.h"

using namespace Polylines;

namespace {

/// Sizes between two bounds.
auto Sizes(CityCanvas& canvas, Vec2 least, Vec2 most) {
    return [&canvas, least, most] {
        // Braces evaluate from left to right, so x is drawn before y on every compiler and a seed
        // gives the same city everywhere.
        return Vec2{canvas.random.Range(least.x, most.x), canvas.random.Range(least.y, most.y)};
    };
}

/// 1 in the middle of downtown, falling to 0 at its edge.
float Centrality(Vec3 point) {
    // The layout must contain a Downtown zone, because the result of the search is dereferenced
    // directly.
    const std::vector<Vec2>& seeds =
        std::ranges::find(CityLayout::Get().zones, District::Downtown, &CityLayout::Zone::district)->seeds;
    Vec2 middle;
    for (Vec2 seed : seeds) middle += seed / static_cast<float>(seeds.size());
    // The bounds run backwards on purpose: 40 m or nearer gives 1, 140 m gives 0.5 and 240 m gives
    // 0.
    return InverseLerp(240, 40, Distance(point, OnGround(middle)));
}

/// What is left between the buildings becomes lawns with a tree.
void Courtyards(CityCanvas& canvas, Land& land) {
    for (const Plot& plot : land.TakeGrid({9, 9}, 5)) {
        const auto frame = canvas.At(plot.pose);
        canvas.Paint(Palette::grass, Finish::GrassOver).Floor(MeshBuilder::Rectangle(plot.size, 2), 0.01f);
        if (canvas.random.Chance(0.6f)) Trees::Broadleaf(canvas, {}, canvas.random.Range(7, 10));
    }
}

void Downtown(CityCanvas& canvas, Land& land) {
    for (const Plot& plot : land.TakeFrontage(Sizes(canvas, {22, 26}, {38, 34}), {13, 16}, 0)) {
        const float narrowest = std::min(plot.size.x, plot.size.y);
        // The width test comes first, so a narrow plot draws no chance and goes straight to a
        // terrace. A tower in the very centre is 125 times 0.6 to 1.1, or 75 to 137.5 high; at the
        // edge of downtown it is 33 to 60.5.
        if (narrowest > 23 && canvas.random.Chance(0.72f))
            Buildings::Tower(canvas, plot,
                             Lerp(55, 125, Centrality(plot.pose.position)) * canvas.random.Range(0.6f, 1.1f));
        else
            Buildings::Terrace(canvas, plot, canvas.random.Int(3, 9));
    }
    Courtyards(canvas, land);
}

void Midtown(CityCanvas& canvas, Land& land) {
    for (const Plot& plot : land.TakeFrontage(Sizes(canvas, {16, 15}, {28, 19}), {11, 12}, 0))
        Buildings::Terrace(canvas, plot, canvas.random.Int(2, 6));
    // These larger plots are taken before the 9 by 9 courtyards, which would otherwise break up
    // the room they need.
    for (const Plot& plot : land.TakeGrid({24, 22}, 14, 1)) Buildings::Tower(canvas, plot, canvas.random.Range(32, 54));
    Courtyards(canvas, land);
}

void Residential(CityCanvas& canvas, Land& land) {
    // Both bounds have a depth of 17, so only the width varies from house to house.
    for (const Plot& plot : land.TakeFrontage(Sizes(canvas, {19, 17}, {24, 17}), {17, 17}, 2.5f))
        Buildings::House(canvas, plot);
    for (const Plot& plot : land.TakeGrid({12, 12}, 5))
        if (canvas.random.Chance(0.6f))
            Trees::Any(canvas, plot.pose.position + OnGround(canvas.random.InCircle()) * 6.f);
}

void Industrial(CityCanvas& canvas, Land& land) {
    // Both branches must keep the same signature, since the chance picks a function and the call
    // follows. About 18 plots in 100 get tanks.
    for (const Plot& plot : land.TakeFrontage(Sizes(canvas, {30, 28}, {52, 38}), {22, 20}, 9))
        (canvas.random.Chance(0.82f) ? Buildings::Warehouse : Buildings::Tanks)(canvas, plot);
    for (const Plot& plot : land.TakeGrid({13, 9}, 5))
        (canvas.random.Chance(0.65f) ? Buildings::Containers : Buildings::Stockpile)(canvas, plot);
}

void Cover(CityCanvas& canvas, const Polyline& edge, District district) {
    const MeshBuilder::Outline outline = Shapes::Plan(edge);
    // The first point stands for the whole outline, so the edge must be level and not empty.
    const float height = edge.front().y;
    const bool grassy = district == District::Residential;
    // The footing and the visible surface are separate meshes on one outline. Both follow the same
    // flag, so grass that is seen also counts as grass underfoot.
    canvas.Floor(grassy ? CityCanvas::Footing::Grassy : CityCanvas::Footing::Paved).Floor(outline, height);
    if (grassy)
        canvas.Ground(Palette::grass, Finish::Grass).Floor(outline, height);
    else if (district == District::Industrial)
        canvas.Ground(Color::Hex(0xa9a398), Finish::Asphalt).Floor(outline, height);
    else
        canvas.Ground(Palette::pavement.Scaled(0.94f), Finish::Paving).Floor(outline, height);
}

}  // namespace

District Scenery::DistrictOf(const Polyline& block) {
    Bounds bounds;
    // Distance is measured from the middle of the bounding box, so a block with a notch is judged
    // by its extent and not by its area.
    for (Vec3 point : block) bounds.Include(point);
    std::vector<std::pair<float, District>> seeds;
    for (const CityLayout::Zone& zone : CityLayout::Get().zones)
        for (Vec2 seed : zone.seeds) seeds.push_back({Distance(OnGround(seed), bounds.Center()), zone.district});
    // Pairs compare by distance first, and an exact tie goes to the lower district value. There
    // must be at least one seed, as an empty range has no minimum.
    return std::ranges::min(seeds).second;
}

const std::vector<Plot>& Scenery::ReservedPlots() {
    return Once([] {
        const CityLayout& layout = CityLayout::Get();
        const CitySites& sites = CitySites::OfCity();
        std::vector<Plot> plots{sites.busShelter.Extended(layout.pavementWidth)};
        for (const Plot& yard : sites.Yards()) plots.push_back(yard.Extended(layout.pavementWidth));
        for (const CitySites::Ramp& ramp : sites.ramps) plots.push_back(ramp.strip);
        // PlotOf asks for the height of the terrain, so that height must never depend on the
        // reserved plots, which are still being built here. Landmarks without ground of their own
        // enter with a size of zero.
        for (const CityLayout::Landmark& landmark : layout.landmarks) plots.push_back(PlotOf(landmark));
        return plots;
    });
}

bool Scenery::IsReserved(Vec3 point) {
    // The extra 1.5 keeps objects with some width off the plot, although only their middle is
    // tested. It is also all the room that a plot of size zero gets.
    return std::ranges::any_of(ReservedPlots(), [&](const Plot& plot) { return plot.Grown(1.5f).Contains(point); });
}

void Scenery::Districts(CityCanvas& canvas, SceneObject& root) {
    // The position in this table is the numeric value of the district, so the order must match the
    // enum. Park has no entry and has to be dealt with before the lookup.
    constexpr std::array kBuilders{Downtown, Midtown, Residential, Industrial};
    const CityLayout& layout = CityLayout::Get();
    for (const Polyline& block : RoadGraph::OfCity().blocks) {
        // Each block has its own sequence, so that a change to one leaves the others as they are.
        canvas.random = RandomSource(RoundToInt(Area(block)));
        const Polyline edge = Shapes::Raised(Offset(block, layout.pavementWidth), layout.kerbHeight);
        // This takes the block itself and not the inset edge, as the street furniture does, so
        // both agree on the district.
        const District district = DistrictOf(block);
        if (district == District::Park) {
            Park(canvas, edge, root);
            continue;
        }
        Cover(canvas, edge, district);
        Land land(edge, ReservedPlots());
        kBuilders[static_cast<int>(district)](canvas, land);
    }
}
