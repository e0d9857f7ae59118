#include "content/missions/Rivals.h"

#include "content/cars/CarModel.h"
#include "content/city/RoadGraph.h"
#include "content/vehicles/ComputerDriver.h"
#include "content/vehicles/PoseStream.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Base/AOstrel_RivalMission.h"
#include "online/client/Network.h"

namespace {

std::string ResourceName(const std::string& name) { return "AI Vehicles/" + name; }

/// Each contest makes one car of each of its rivals' templates.
int RivalsAllowed(int owner) { return owner != Protocol::kRoom && AOstrel_RivalMission::MayMakeRivals(owner); }

void Repaint(const VehicleBuild& build, Color color) {
    const auto paint = std::make_shared<Material>(*build.model.paint);
    paint->color = color;
    for (MeshRenderer* renderer : build.root.GetAllInChildren<MeshRenderer>(Search::InactiveToo))
        std::ranges::replace(renderer->materials, build.model.paint, paint);
}

/// The road that a place of a route is on, and how wide it is, if it is on one and not in a junction, where roads of
/// two widths meet. Over open ground and on the park's paths, a lane is held only to its rule.
std::optional<std::pair<const RoadGraph::Road*, float>> RoadAt(const RoadGraph& graph, Vec3 place) {
    for (const RoadGraph::Junction& junction : graph.junctions)
        if (Distance(Flat(junction.position), Flat(place)) <= junction.size) return {};
    const RoadGraph::Road* nearest = nullptr;
    float off = INFINITY;
    for (const RoadGraph::Road& road : graph.roads)
        if (const float distance = Polylines::DistanceTo(road.span, place); distance < off)
            off = distance, nearest = &road;
    if (!nearest || off > nearest->profile.width / 2) return {};
    return std::pair{nearest, nearest->profile.width};
}

}  // namespace

Status CheckRival(const RivalPlan& plan, const std::string& field, const Polyline& route, float startAt, float length) {
    if (!(plan.ahead >= 0 && startAt + plan.ahead < length))
        return Fail("'{}.ahead': {} m, from {} m along a route of {} m; it starts short of the route's end", field,
                    plan.ahead, startAt, FieldRules::Beside(length, startAt + plan.ahead));
    // One that chases the player would sit at the start without one.
    if (const auto style = FindDriverStyle(plan.driver);
        style && style->behaviour != Motra_AI::BehaviourType::RaceWaypoints)
        return Fail(
            "'{}.driver': '{}' chases the player, in assets/ComputerDrivers.json; a car of a mission drives its "
            "route, with a style whose behaviour is RaceWaypoints",
            field, plan.driver);
    // Every 10 m, which no road's stretch between two junctions is shorter than.
    const RoadGraph& graph = RoadGraph::OfCity();
    for (Vec3 place : Polylines::Resampled(route, 10)) {
        const auto road = RoadAt(graph, place);
        if (!road || std::abs(plan.lane) <= road->second / 2 - RivalPlan::kHalfCar) continue;
        return Fail(
            "'{}.lane': {} m, beyond the kerb of {}, which the route takes at ({:.0f}, {:.0f}): its road is {} m wide, "
            "so a lane on it is {} m from the middle at most",
            field, plan.lane, road->first->street, place.x, place.z, road->second,
            FieldRules::Beside(road->second / 2 - RivalPlan::kHalfCar, plan.lane, 1));
    }
    return {};
}

Status CheckRivalsApart(const std::vector<RivalPlan>& plans, std::string_view field) {
    for (size_t i = 0; i < plans.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (std::abs(plans[i].lane - plans[j].lane) < 2 * RivalPlan::kHalfCar + 0.3f &&
                std::abs(plans[i].ahead - plans[j].ahead) < RivalPlan::kCarLength)
                return Fail(
                    "'{}.{}': in lane {} m, {} m ahead, it starts on '{}.{}', in lane {} m, {} m ahead; two start {} m "
                    "apart across the road, or {} m along it, at least",
                    field, i, plans[i].lane, plans[i].ahead, field, j, plans[j].lane, plans[j].ahead,
                    2 * RivalPlan::kHalfCar + 0.3f, RivalPlan::kCarLength);
    return {};
}

void RegisterRivalNames() {
    // A car that the computer drives is built as the players' are, from its file of `assets/Cars/`.
    Resources::AddNames("car a computer drives", [] {
        std::vector<std::string> cars;
        for (const std::string& name : Resources::NamesIn("Cars")) cars.push_back(name.substr(name.find('/') + 1));
        return cars;
    });
}

std::string RivalName(const std::string& planName, const std::string& role) {
    if (planName == "Missions/Race" || planName == "Missions/Pursuit") return role;
    return fmt::format("{} ({})", role, planName.substr(planName.find('/') + 1));
}

void RegisterRival(const std::string& name, std::function<void(SceneObject&)> build) {
    Template::Register(ResourceName(name), std::move(build));
    Net().AllowTemplate(ResourceName(name), {.allowance = RivalsAllowed});
}

Shared<Template> RivalTemplate(const std::string& name) { return Resources::Load<Template>(ResourceName(name)); }

void BuildRival(SceneObject& root, const RivalPlan& plan) {
    const VehicleBuild build = BuildVehicle(root, plan.car, VehicleRole::Rival);
    Repaint(build, plan.paint);
    AddComputerDriver(build, plan.driver);
    AddPoseStream(root);
    root.Get<NetView>()->transferable = true;
}
