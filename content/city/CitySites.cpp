/*
 * Turns the rough places in the city's layout into exact plots and poses for the game. PlotNear
 * sets each plot behind the nearest kerb, and the poses are then measured in the plot's own axes,
 * with +z towards the road. Ramps are the exception: they keep the position and yaw of the layout.
 * The constructor's order matters, since later sites are derived from earlier ones: the spawns
 * from the plaza, the bus stop from its shelter, and the prop spots from the ramps, plaza and
 * repair station.
 */
#include "content/city/CitySites.h"

#include "content/kit/Once.h"
#include "engine/storage/Resources.h"

using namespace Polylines;

namespace {

using Sizes = CityLayout::Sites;
constexpr Vec2 kPlazaSize = Sizes::kPlazaSize, kForecourtSize = Sizes::kForecourtSize,
               kMissionSize = Sizes::kMissionSize, kPoliceSize = Sizes::kPoliceSize;

Plot PlotNear(const CityLayout& layout, const RoadGraph& graph, Vec2 place, Vec2 size) {
    const Vec3 point = OnGround(place);
    const auto block = std::ranges::find_if(graph.blocks, [&](const Polyline& kerb) { return Encloses(kerb, point); });
    // A place that lies in no block belongs to the land outside the road network, so it is set
    // against the outer kerb.
    const Polyline& kerb = block != graph.blocks.end() ? *block : graph.outerKerb;
    // Only the position along the kerb is taken from the place. How far it lies from the road is
    // ignored, and the front always ends up one pavement's width behind the kerb.
    Plot plot = Plot::Behind(At(kerb, NearestAlong(kerb, point)), size, layout.pavementWidth);
    plot.pose.position.y = layout.kerbHeight;
    return plot;
}

CitySites::Mission MissionOn(const Plot& plot) {
    return {plot,
            plot.At(0, 7),
            plot.At(-12, 12),
            {plot.At(-7.5f, -7), plot.At(-2.5f, -7), plot.At(2.5f, -7), plot.At(7.5f, -7)}};
}

CitySites::Ramp RampOf(const CityLayout::Ramp& ramp, float ground) {
    const Pose foot{OnGround(ramp.foot, ground), Yaw(ramp.yaw)};
    // The strip begins at -runUp from the foot, so its middle lies at length / 2 - runUp. With a
    // run-up of 30, a ramp of 10 and a landing of 20, it is 60 long with its middle 0 from the
    // foot, and the start is at -26, 4 m into the strip.
    const float length = ramp.runUp + ramp.size.z + ramp.landing;
    return {foot,
            ramp.size,
            Within(foot, {0, 0, 4 - ramp.runUp}),
            {Within(foot, {0, 0, length / 2 - ramp.runUp}), {ramp.size.x + 6, length}}};
}

}  // namespace

const CitySites& CitySites::OfCity() {
    // The key is the revision of the layout, so a changed layout does not get the sites of the old
    // one.
    return Once(std::to_string(Resources::Revision("CityLayout")),
                [] { return CitySites(CityLayout::Get(), RoadGraph::OfCity()); });
}

CitySites::CitySites(const CityLayout& layout, const RoadGraph& graph) {
    const auto plotNear = [&](Vec2 place, Vec2 size) { return PlotNear(layout, graph, place, size); };
    const auto forecourtNear = [&](Vec2 place) {
        const Plot plot = plotNear(place, kForecourtSize);
        // Turned by 180 degrees, a car in the bay faces the back of the plot, as it does after
        // driving in from the road.
        return Forecourt{plot, plot.At(0, 4, 180)};
    };

    plaza = plotNear(layout.sites.plaza, kPlazaSize);
    spawn = plaza.At(5.4f, 6);
    // The eight spawns stand 4.5 m apart and centred on the plaza, from -15.75 to 15.75.
    for (int i = 0; i < std::ssize(roomSpawns); ++i) roomSpawns[i] = plaza.At((i - 3.5f) * 4.5f, -5);
    lobbyMarker = plaza.At(-4, 24);

    for (Vec2 place : layout.sites.policeBays) {
        policePlots.push_back(plotNear(place, kPoliceSize));
        policeBays.push_back(policePlots.back().At(0, 1.5f, 35));
    }
    fuelStation = forecourtNear(layout.sites.fuelStation);
    repairStation = forecourtNear(layout.sites.repairStation);
    garage = forecourtNear(layout.sites.garage);
    for (Vec2 place : layout.sites.missions) missions.push_back(MissionOn(plotNear(place, kMissionSize)));
    busShelter = plotNear(layout.sites.busStop, Sizes::kBusShelterSize);
    busStop = graph.LanePoseNear(busShelter.pose.position);

    for (const CityLayout::Ramp& ramp : layout.ramps) ramps.push_back(RampOf(ramp, layout.kerbHeight));
    for (const Ramp& ramp : ramps)
        for (float side : {-1.f, 1.f})
            for (float before : {4.f, 14.f, 24.f})
                propSpots.push_back(Within(ramp.foot, {side * (ramp.size.x / 2 + 1), 0, -before}));
    for (const Plot& plot : {plaza, repairStation.plot})
        for (float back : {3.f, 6.f, 9.f}) propSpots.push_back(plot.At(16, plot.size.y / 2 - back));
}

std::vector<Plot> CitySites::Yards() const {
    // The bus shelter and the ramp strips are left out, so callers that must keep those free have
    // to add them.
    std::vector<Plot> yards = policePlots;
    yards.insert(yards.end(), {plaza, fuelStation.plot, repairStation.plot, garage.plot});
    for (const Mission& mission : missions) yards.push_back(mission.plot);
    return yards;
}
