/*
 * Keeps one vehicle from a list on the bench and replaces it on request. A spawn checks the index,
 * removes the old vehicle, stores the new one, aims the camera and then tells the listeners. The
 * removal works on `CurrentVehicle`, so it has to come before that is overwritten.
 */
#include "game/Scripts/Testing/Ostrel_PrototypeRunner.h"

#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Ostrel_PrototypeRunner::OnCreate() {
    if (Instance() != this) {
        // `Destroy` does not act at once, so the duplicate is switched off first.
        SetEnabled(false);
        return Destroy(&Object());
    }
    if (spawnPoint) return;
    spawnPoint = &SceneObject::Create("SpawnPoint");
    spawnPoint->SetPosition(Ostrel_Bench::kDefaultSpawn);
}

void Ostrel_PrototypeRunner::OnFirstFrame() {
    if (spawnOnStart && !vehiclePrefabs.empty()) SpawnVehicle(defaultVehicleIndex);
}

void Ostrel_PrototypeRunner::OnDestroy() {
    // The clock is shared by the whole game, so a changed scale would outlast the bench.
    if (timeScaled_) SetTimeScale(1);
}

void Ostrel_PrototypeRunner::SpawnVehicle(int index) {
    if (vehiclePrefabs.empty()) return Ostrel::DebugLogError("PrototypeRunner: No vehicle prefabs assigned.");
    const Template* prefab = Ostrel_Bench::At(vehiclePrefabs, index);
    if (!prefab) return Ostrel::DebugLogWarning("PrototypeRunner: Index {} out of range.", index);

    RemoveVehicle();
    CurrentIndex = index;
    CurrentVehicle = Ostrel_Bench::Spawn(*prefab, spawnPoint->WorldPose()).Get<Motra_CarController>();
    if (!CurrentVehicle)
        Ostrel::DebugLogError("PrototypeRunner: Prefab {} does not have an Motra_CarController!", prefab->Name());
    else if (Motra_Camera* camera = autoFindCamera ? Scenes::Find<Motra_Camera>() : nullptr)
        camera->SetTarget(*CurrentVehicle);
    Ostrel::DebugLog("PrototypeRunner: Spawned {}", prefab->Name());
    OnVehicleSpawned(CurrentVehicle, CurrentIndex);
}

void Ostrel_PrototypeRunner::RemoveVehicle() {
    if (!CurrentVehicle) return;
    SceneObject& vehicle = CurrentVehicle->Object();
    Ostrel_Bench::RescueCamera(vehicle);
    vehicle.SetActive(false);  // a physics step may yet come in this frame, with the next one in the same place
    Destroy(&vehicle);
}

void Ostrel_PrototypeRunner::RepairVehicle() {
    if (CurrentVehicle) Motra::Repair(*CurrentVehicle);
}

void Ostrel_PrototypeRunner::FlipVehicle() {
    if (!CurrentVehicle) return;
    const SceneObject& vehicle = CurrentVehicle->Object();
    // Keeping just the y angle sets the car upright; it is lifted by 2 and starts at rest, so that
    // it drops onto its wheels.
    CurrentVehicle->Rigid().Launch({vehicle.Position() + Ostrel_Bench::kFlipLift, FromEuler(0, vehicle.Euler().y, 0)},
                                   {});
}

void Ostrel_PrototypeRunner::SetTimeScale(float scale) {
    constexpr float kNormalStep = 0.02f;  // s
    Clock::SetScale(Clamp(scale, 0.1f, 2));
    // Uses the scale after clamping: 0.3 gives a step of 0.006 s, while a request for 5 becomes 2
    // and gives 0.04 s.
    Clock::SetStepLength(kNormalStep * Clock::Scale());
    timeScaled_ = Clock::Scale() != 1;
}
