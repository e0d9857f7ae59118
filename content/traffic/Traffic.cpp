/*
 * Registers the traffic's templates and data, and puts traffic into a city scene. RegisterTraffic
 * has to come first, because AddCityTraffic instantiates the spawner through the settings
 * registered there. The traffic plan supplies the cars, their numbers and the spawning distances;
 * it is read when templates are built and when a scene is set up. AddCityTraffic hands back the
 * spawner, so that the caller can still adjust it.
 */
#include "content/traffic/Traffic.h"

#include "content/city/CitySites.h"
#include "content/traffic/TrafficCar.h"
#include "content/traffic/TrafficDemo.h"
#include "content/traffic/TrafficLanes.h"
#include "content/traffic/TrafficLights.h"
#include "content/traffic/TrafficPlan.h"
#include "online/client/Network.h"
#include "traffic/Data/Flox_AssetPaths.h"
#include "traffic/Data/Flox_Settings.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_DontSpawnAround.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "traffic/Scripts/Flox_TrafficSpawnerNetSync.h"

namespace {

constexpr const char* kModels[] = {"Saloon", "Taxi", "Van", "Bus"};

std::string TemplateName(const std::string& model) { return "Traffic/Traffic" + model; }

/// The master's pool holds the plan's number of each model, and goes with the master.
int CarsAllowed(const std::string& model, int owner) {
    const NetPlayer* master = Net().Master();
    // Without a master nobody may own traffic cars, and with one the other players are allowed 0.
    if (!master || owner != master->actor) return 0;
    int amount = 0;
    // A model may have several entries in the plan, so their amounts are added: entries of 3 and 5
    // allow 8.
    for (const TrafficPlan::Car& car : TrafficPlan::Get().cars)
        if (car.model == model) amount += car.amount;
    return amount;
}

void RegisterCar(const std::string& model) {
    Template::Register(TemplateName(model), [model](SceneObject& root) {
        // The plan is looked up inside the builder because RegisterTraffic registers the cars
        // before it adds the plan's data.
        const std::vector<TrafficPlan::Car>& cars = TrafficPlan::Get().cars;
        const auto found = std::ranges::find(cars, model, &TrafficPlan::Car::model);
        // The first entry for the model decides how it is built. A model that the plan leaves out
        // still gets a template, with default figures and its name.
        BuildTrafficCar(root, found != cars.end() ? *found : TrafficPlan::Car{.model = model});
    });
    Net().AllowTemplate(TemplateName(model), {.allowance = [model](int owner) { return CarsAllowed(model, owner); }});
}

void BuildSpawner(SceneObject& root) {
    const TrafficPlan& plan = TrafficPlan::Get();
    Flox_TrafficSpawner& spawner = root.Add<Flox_TrafficSpawner>();
    // The pool follows the plan, not kModels, so a model named in the plan needs a template
    // registered under the same name.
    for (const TrafficPlan::Car& car : plan.cars)
        spawner.trafficVehicles.push_back({Resources::Load<Template>(TemplateName(car.model)), car.amount});
    spawner.initializationDelay = 0;  // so that the first pass, which may use the streets nearby, has cars to place
    spawner.radius = plan.spawning.radius;
    spawner.closeRadius = plan.spawning.closeRadius;
    spawner.autoCalculateCloseRadius = false;
    spawner.checkMainCameraRuntime = true;
    root.Add<NetView>();
    root.Add<Flox_TrafficSpawnerNetSync>();
}

void AddNoSpawnZones() {
    SceneObject& zones = SceneObject::Create("No-spawn zones");
    const auto add = [&](std::string name, Vec3 centre, float radius) {
        zones.AddChild(std::move(name), centre).Add<Flox_DontSpawnAround>().radius = radius;
    };
    const CitySites& sites = CitySites::OfCity();
    const float clearance = TrafficPlan::Get().spawning.clearOfStarts;
    add("Player start", sites.spawn.position, clearance);
    for (const CitySites::Mission& mission : sites.missions) add("Mission start", mission.marker.position, clearance);

    // A car that appeared past a stop line would have run the light.
    constexpr float kRoomToStop = 8;  // m
    for (const RoadGraph::Junction& junction : RoadGraph::OfCity().junctions) {
        // The zone reaches past the farthest stop line: if the arms stop 9 m and 12 m from the
        // middle, the radius is 12 + 8 = 20 m. A junction without arms gets 8 m.
        float reach = 0;
        for (const RoadGraph::Arm& arm : junction.arms)
            reach = std::max(reach, Distance(arm.stopLine.position, junction.position));
        add("Junction", junction.position, reach + kRoomToStop);
    }
}

}  // namespace

void RegisterTraffic() {
    for (const char* model : kModels) RegisterCar(model);
    Template::Register("Traffic/TrafficLight", BuildTrafficLight);
    Template::Register("Traffic/Flox_TrafficSpawner", BuildSpawner);
    Template::Register("Traffic/Flox_DemoCamera", TrafficDemo::BuildCamera);
    Template::Register("Traffic/Flox_DemoCanvas", TrafficDemo::BuildPanel);
    Resources::AddData<TrafficPlan>("Traffic");
    Resources::AddData<Flox_Settings>("Flox_Settings");
    Resources::AddData<Flox_VehicleTypes>("Flox_VehicleTypes");
    Resources::AddData<Flox_AssetPaths>("Flox_AssetPaths");
}

Flox_TrafficSpawner& AddCityTraffic(TimeOfDay time) {
    const CitySites& sites = CitySites::OfCity();
    AddTrafficLanes(RoadGraph::OfCity(), sites.busStop.position);
    AddTrafficLights(RoadGraph::OfCity());
    // Lanes, lights and zones are all in the scene before the scene manager is created, and the
    // spawner comes last. Keep new roadside objects above that call too.
    AddNoSpawnZones();
    Flox::CreateSceneManager();

    SceneObject& object = Flox_Settings::Instance()->trafficSpawner->Instantiate({.pose = sites.spawn});
    object.name = Flox_TrafficSpawner::kClassName;
    Flox_TrafficSpawner& spawner = *object.Get<Flox_TrafficSpawner>();
    // Night is a matter for this one spawner, so it is set on the instance and the template stays
    // the same for day and night scenes.
    spawner.isNight = time == TimeOfDay::Night;
    return spawner;
}
