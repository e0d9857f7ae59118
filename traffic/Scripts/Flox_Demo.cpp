/*
 * Ties the demo's panel to the spawner, the cars and the chase camera. A routine waits for the
 * first car, then Change picks one for the camera, and each late frame shows that car's pedals and
 * the vehicle count. The setters write straight into the spawner, the listed cars or the clock.
 */
#include "traffic/Scripts/Flox_Demo.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_DemoCamera.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

constexpr int kStressCap = 200, kRelaxedCap = 20;

// May be null, so each caller tests it first.
Flox_TrafficSpawner* Spawner() { return Flox_SceneManager::Instance().spawner; }

}  // namespace

void Flox_Demo::OnCreate() {
    if (!demoCamera) demoCamera = Scenes::Find<Flox_DemoCamera>();
}

Routine Flox_Demo::BeginOnceCarsDrive() {
    while (Flox_SceneManager::Instance().allVehicles.empty()) co_await NextFrame();
    // Must follow the wait: with no cars listed there would be nothing to choose from.
    Change();
    // Starts the slider at the scale already in force.
    if (timeScaleSlider) timeScaleSlider->SetValue(Clock::Scale());
}

void Flox_Demo::OnLateFrame() {
    if (carController) {
        if (throttle) throttle->SetValue(carController->throttleInput);
        if (brake) brake->SetValue(carController->brakeInput);
        if (clutch) clutch->SetValue(carController->clutchInput);
    }
    if (trafficCounter)
        trafficCounter->SetText(fmt::format("Vehicles: {}", Flox_SceneManager::Instance().allVehicles.size()));
}

void Flox_Demo::SetIntensity(float cap) {
    if (!Spawner()) return;
    if (stressButton && intensitySlider) stressButton->SetActive(cap >= intensitySlider->Max());
    // The cast drops the fraction: 57.9 becomes 57.
    Spawner()->maximumActiveVehicles = static_cast<int>(cap);
}

void Flox_Demo::SetRadius(float radius) {
    if (Spawner()) Spawner()->radius = radius;
}

void Flox_Demo::SetSpawnBehindCamera(bool forbidden) {
    if (Spawner()) Spawner()->dontSpawnBehindCamera = forbidden;
}

void Flox_Demo::SetDisableBehindCamera(bool on) {
    if (Spawner()) Spawner()->disableVehiclesBehindCamera = on;
}

void Flox_Demo::SetOptimization(bool on) {
    // Reaches only the cars listed at this moment; one that joins later keeps its own setting.
    for (Flox_CarController* car : Flox_SceneManager::Instance().allVehicles) car->optimization = on;
}

void Flox_Demo::SetTimescale(float scale) { Clock::SetScale(scale); }

void Flox_Demo::SetStressTest() {
    // A cap set by slider counts too: 57 goes to 200, and the next press goes to 20.
    if (Flox_TrafficSpawner* spawner = Spawner())
        spawner->maximumActiveVehicles = spawner->maximumActiveVehicles < kStressCap ? kStressCap : kRelaxedCap;
}

void Flox_Demo::Change() {
    if (!demoCamera) return;
    // The current target is left out of the draw, so with a single car the result is null and the
    // camera stays with it.
    if (const Flox_CarController* other = Flox_DemoCamera::RandomCar(demoCamera->targetVehicle))
        demoCamera->SetTarget(&other->Object());
    // Read back from the camera, so the pedals shown belong to the car it follows even when no
    // other was found.
    carController = demoCamera->targetVehicle ? demoCamera->targetVehicle->Get<Flox_CarController>() : nullptr;
}

void Flox_Demo::ResetScene() { Scenes::Load(Scenes::CurrentIndex()); }
