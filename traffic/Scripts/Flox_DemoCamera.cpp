/*
 * Keeps the camera behind and above one car, looking at it. SetTarget names the car and may derive
 * distance and height from its size; OnLateFrame then uses them every frame and rests without a
 * target.
 */
#include "traffic/Scripts/Flox_DemoCamera.h"

#include "engine/core/Random.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_GetBounds.h"
#include "traffic/Scripts/Flox_SceneManager.h"

Flox_CarController* Flox_DemoCamera::RandomCar(const SceneObject* except) {
    std::vector<Flox_CarController*> cars;
    for (Flox_CarController* car : Flox_SceneManager::Instance().allVehicles)
        if (car && &car->Object() != except) cars.push_back(car);
    return cars.empty() ? nullptr : cars[Random().Int(0, cars.size())];
}

void Flox_DemoCamera::SetTarget(SceneObject* target) {
    targetVehicle = target;
    if (!target || !autoCalculateDistanceAndHeight) return;
    // The distance is the diagonal of the car's box: 2 by 3 by 6 m gives 7 m, and a height of 2.45
    // m.
    distance = Length(Flox_GetBounds::GetBounds(*target).Size());
    height = 0.35f * distance;
}

void Flox_DemoCamera::PickRandom() {
    if (const Flox_CarController* car = pickRandomVehicleOnStart ? RandomCar() : nullptr) SetTarget(&car->Object());
}

Routine Flox_DemoCamera::PickOnceCarsDrive() {
    while (Flox_SceneManager::Instance().allVehicles.empty()) co_await NextFrame();
    if (!targetVehicle) PickRandom();  // the panel may have chosen, and shows that car's pedals
}

void Flox_DemoCamera::OnLateFrame() {
    if (!targetVehicle) return;
    // Up is the camera's own, from before LookAt turns it below.
    Object().SetPosition(targetVehicle->Position() - targetVehicle->Forward() * distance + Object().Up() * height);
    Object().LookAt(targetVehicle->Position());
}
