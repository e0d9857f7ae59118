/*
 * Builds the roads, cars and scene that the traffic tests share. A lane is laid as evenly spaced
 * waypoints and then indexed, and a car or spawner is instantiated from the game's own templates.
 */
#include "tests/traffic/TrafficTest.h"

#include "content/Content.h"
#include "content/city/Polyline.h"
#include "tests/kit/PlainCar.h"
#include "traffic/Data/Flox_Settings.h"

TrafficTest::TrafficTest() {
    RegisterContent({});
    AddGround();
}

Flox_Lane& TrafficTest::AddLane(Vec3 from, Vec3 to, float speed) {
    Polyline points;
    // The end gets a waypoint only if the length is a multiple of 20: 800 m gives 41 points, while
    // 50 m gives points at 0, 20 and 40.
    for (float along = 0; along <= Distance(from, to); along += 20) points.push_back(Approach(from, to, along));
    Flox_Lane& lane = Flox::CreateNewLaneWithWaypoints(points, 1.5f, speed);
    Flox::UpdateEverything();
    return lane;
}

Flox_CarController& TrafficTest::AddCar(Flox_Waypoint* at, const std::string& model) {
    SceneObject& object =
        Resources::Load<Template>("Traffic/Traffic" + model)->Instantiate({.pose = at->Object().WorldPose()});
    object.SetActive(true);
    return *object.Get<Car>();
}

Flox_TrafficSpawner& TrafficTest::LoadSpawnerScene() {
    // The scene's content is built by this function when the scene is loaded, so the spawner can
    // be looked up only after LoadNow.
    Scenes::Add("Road", [] {
        AddGround();
        AddLane({0, 0, -400}, {0, 0, 400});
        auto& spawner = *Flox_Settings::Instance()->trafficSpawner->Instantiate().Get<Flox_TrafficSpawner>();
        spawner.trafficVehicles = {{Resources::Load<Template>("Traffic/TrafficSaloon"), 12}, {nullptr, 3}};
        spawner.maximumActiveVehicles = 5;
        spawner.initializationDelay = 1.5f;
        spawner.radius = 300;
        spawner.closeRadius = 100;
    });
    Scenes::LoadNow(Scenes::IndexOf("Road"));
    return *Scenes::Find<Flox_TrafficSpawner>();
}

bool TrafficTest::Until(const std::function<bool()>& condition, double seconds) {
    // The limit is counted in frames at 60 a second, so 3 s is at most 180 frames. The condition
    // is tested before the first frame too.
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Frame();
    return condition();
}
