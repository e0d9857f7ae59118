#pragma once

#include <gmock/gmock.h>

#include "tests/kit/TestWorld.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_Lane.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "traffic/Scripts/Flox_Waypoint.h"

/// The game's traffic cars on a flat plain.
class TrafficTest : public testing::Test, public TestWorld {
protected:
    using Car = Flox_CarController;

    TrafficTest();

    /// A straight, indexed lane with a waypoint every 20 m.
    static Flox_Lane& AddLane(Vec3 from, Vec3 to, float speed = 60);
    /// Active, at rest on the waypoint.
    static Car& AddCar(Flox_Waypoint* at, const std::string& model = "Saloon");
    /// Loads a scene with a lane from z = -400 to 400, and at the origin a shared spawner of 12 saloons with a cap
    /// of 5.
    static Flox_TrafficSpawner& LoadSpawnerScene();
    static const std::vector<Ref<Car>>& Active() { return Flox_SceneManager::Instance().allVehicles; }
    static Vec3 Place(const Car& car) { return car.Object().Position(); }

    /// Runs frames until the condition holds; false if it does not within that much game time.
    bool Until(const std::function<bool()>& condition, double seconds = 60);
};
