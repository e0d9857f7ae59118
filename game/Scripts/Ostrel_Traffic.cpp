#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

/// Kept, since no car is listed while the container is hidden.
Ref<SceneObject> trafficContainer;

}  // namespace

namespace Ostrel {

int TrafficCap(float density) {
    constexpr float kCarsAtNormalDensity = 26;
    constexpr int kFewestCars = 18, kMostCars = 50;
    return ClampInt(RoundToInt(density * kCarsAtNormalDensity), kFewestCars, kMostCars);
}

void ApplyTrafficDensity(Flox_TrafficSpawner* spawner, std::string_view logPrefix) {
    if (!spawner) return;
    const float density = GetTrafficDensity();
    spawner->maximumActiveVehicles = TrafficCap(density);
    DebugLog("{}{}% ({} vehicles)", logPrefix, RoundToInt(std::trunc(density * 100)), spawner->maximumActiveVehicles);
}

void SetTrafficDensity(float density) {
    Ostrel_SaveGameManager::UpdateSaveData([&](Ostrel_SaveData& record) { record.trafficDensity = density; });
    Save();
    ApplyTrafficDensity(Flox_SceneManager::Instance().spawner, "Traffic density set to ");
}

void DisableTrafficForAWhile() {
    // In a room the cars are the master's: a copy hidden here would stay hidden while its car drove on.
    for (Flox_CarController* car : std::vector(Flox_SceneManager::Instance().allVehicles))
        if (car && car->ShouldRunAILogic()) car->Despawn();
}

void ToggleTrafficPermanently(bool state) {
    const auto& cars = Flox_SceneManager::Instance().allVehicles;
    if (!trafficContainer && !cars.empty()) trafficContainer = cars.front()->Object().Parent();
    // For the first seconds of a scene there are no cars yet.
    if (Flox_TrafficSpawner* spawner = Flox_SceneManager::Instance().spawner; spawner && !trafficContainer)
        trafficContainer = &spawner->Container();
    if (!trafficContainer) return;
    trafficContainer->SetActive(state);
    if (state) DisableTrafficForAWhile();
}

}  // namespace Ostrel
