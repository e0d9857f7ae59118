/*
 * Swaps vehicles while they drive: the old one's pose and velocities are read before it is
 * destroyed and given to its successor. `SpawnVehicle` runs the whole sequence, from the index
 * check through removal and spawning to the dropdown and camera. The other operations act on the
 * current vehicle, its controller, its damage module or its telemetry, and those that find theirs
 * missing warn or do nothing. Input and the debug panel reach these operations through the same
 * public methods.
 */
#include "game/Scripts/Testing/Ostrel_VehiclePrototypeManager.h"

#include "engine/core/Text.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Dropdown.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Testing/Ostrel_VehicleTelemetry.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

Motra_CarController* Ostrel_VehiclePrototypeManager::GetCurrentController() const { return currentController; }

void Ostrel_VehiclePrototypeManager::LoadVehiclePrefabs() {
    // Replaces whatever the list held. The order of the loaded templates sets the indices that the
    // number keys and the dropdown use.
    vehiclePrefabs = Resources::LoadFolder<Template>("Player Vehicles");
    Ostrel::DebugLog("Loaded {} vehicle prefabs for prototype testing", vehiclePrefabs.size());
}

void Ostrel_VehiclePrototypeManager::SpawnVehicle(int index) {
    const Template* prefab = Ostrel_Bench::At(vehiclePrefabs, index);
    if (!prefab) return Ostrel::DebugLogWarning("Invalid vehicle index: {}", index);

    // Comes after the index check, so that a refused index costs nothing, and before the spawn,
    // because it also fills the saved velocities used below. The old car is gone by then and
    // cannot collide with the new one.
    const Pose pose = RemoveVehicle();
    currentVehicleIndex = index;
    currentVehicle = &Ostrel_Bench::Spawn(*prefab, pose);
    currentController = currentVehicle->Get<Motra_CarController>();
    if (Body* body = currentVehicle->Get<Body>()) {
        // A car replaced at 20 m/s hands that speed on. For the first vehicle both velocities are
        // zero, so it starts at rest.
        body->Launch(pose, savedVelocity);
        body->SetAngularVelocity(savedAngularVelocity);
    }
    // The recorder sits on the vehicle object, so it has to be fetched again after each spawn.
    telemetry = &currentVehicle->GetOrAdd<Ostrel_VehicleTelemetry>();
    // Set silently, as the dropdown's `onChanged` would call this method again.
    if (vehicleDropdown) vehicleDropdown->SetValueSilently(index);
    AimCamera();
    Ostrel::DebugLog("Spawned vehicle: {} (velocity preserved)", prefab->Name());
}

void Ostrel_VehiclePrototypeManager::SpawnVehicle(std::string_view vehicleName) {
    // Part of a name is enough, and the lowest index wins: "Van" finds "Ostrel_Van" at 2 before
    // "Ostrel_VanLong" at 5.
    for (int i = 0; i < GetVehicleCount(); ++i)
        if (vehiclePrefabs[i] && Text::Contains(vehiclePrefabs[i]->Name(), vehicleName)) return SpawnVehicle(i);
    Ostrel::DebugLogWarning("Vehicle not found: {}", vehicleName);
}

Pose Ostrel_VehiclePrototypeManager::SpawnPose() const {
    return spawnPoint ? spawnPoint->WorldPose() : Pose{Ostrel_Bench::kDefaultSpawn};
}

Pose Ostrel_VehiclePrototypeManager::RemoveVehicle() {
    const Body* body = currentVehicle ? currentVehicle->Get<Body>() : nullptr;
    // Without a vehicle or body these become zero, so no motion from an earlier car is left over.
    savedVelocity = body ? body->Velocity() : Vec3();
    savedAngularVelocity = body ? body->AngularVelocity() : Vec3();
    if (!currentVehicle) return SpawnPose();

    // Has to be read before the vehicle is destroyed, which happens within this method.
    const Pose pose = currentVehicle->WorldPose();
    Ostrel_Bench::RescueCamera(*currentVehicle);
    DestroyNow(currentVehicle.Get());
    return pose;
}

void Ostrel_VehiclePrototypeManager::AimCamera() {
    Motra_Camera* camera = Scenes::Find<Motra_Camera>();
    if (!camera) return Ostrel::DebugLogWarning("Motra_Camera not found in scene");
    if (!currentController) return;
    // Stopped before the new target is set, so that no camera routine begun for the old vehicle
    // runs on.
    camera->StopRoutines();
    camera->SetTarget(*currentController);
    Ostrel::DebugLog("Camera target set to spawned vehicle (coroutines stopped)");
}

void Ostrel_VehiclePrototypeManager::ResetVehiclePosition() {
    if (!currentVehicle) return Ostrel::DebugLogWarning("No vehicle to reset");
    // Moves the existing car and keeps its damage; without a spawn point it goes to the default
    // position.
    MoveVehicle(SpawnPose(), "reset");
    Ostrel::DebugLog("Vehicle position reset");
}

void Ostrel_VehiclePrototypeManager::FlipVehicle() {
    if (!currentVehicle) return Ostrel::DebugLogWarning("No vehicle to flip");
    // The pose names no rotation, so the default one sets the car upright. From a height of 0.5 it
    // goes to 2.5, with x and z unchanged.
    MoveVehicle({currentVehicle->Position() + Ostrel_Bench::kFlipLift}, "flip");
    Ostrel::DebugLog("Vehicle flipped");
}

void Ostrel_VehiclePrototypeManager::MoveVehicle(const Pose& to, std::string_view purpose) {
    // A vehicle can be present without a controller, if its template has none.
    if (!currentController) return Ostrel::DebugLogWarning("No vehicle controller found for {}", purpose);
    Motra::Transport(currentController, to.position, to.rotation, true);
}

Motra_Damage* Ostrel_VehiclePrototypeManager::DamageModule(const char* withoutVehicle) const {
    Motra_Damage* damage = currentController ? currentController->Damage() : nullptr;
    // The caller's text serves when there is no controller; otherwise the module itself is what is
    // missing.
    if (!damage) Ostrel::DebugLogWarning(currentController ? "Vehicle does not have damage component" : withoutVehicle);
    return damage;
}

void Ostrel_VehiclePrototypeManager::RepairVehicle() {
    Motra_Damage* damage = DamageModule("No vehicle to repair");
    if (!damage) return;
    // The two flags ask for a repair, which an enabled module carries out by itself.
    damage->repaired = false;
    damage->repairNow = true;
    if (!damage->IsEnabled()) damage->CheckRepairRaw();  // switched off, it would never get round to it
    Ostrel::DebugLog("Vehicle repaired");
}

void Ostrel_VehiclePrototypeManager::ToggleDamage() {
    Motra_Damage* damage = DamageModule("No vehicle controller found");
    if (!damage) return;
    // Affects the current vehicle's module; the next vehicle brings its own.
    damage->SetEnabled(!damage->IsEnabled());
    Ostrel::DebugLog("Damage system: {}", damage->IsEnabled() ? "Enabled" : "Disabled");
}

void Ostrel_VehiclePrototypeManager::ReloadScene() {
    Ostrel::DebugLog("Reloading scene...");
    Scenes::Load(Scenes::CurrentName());
}

void Ostrel_VehiclePrototypeManager::ToggleTelemetry() {
    if (!telemetry) return Ostrel::DebugLogWarning("No telemetry component found");
    if (telemetry->isRecording) {
        telemetry->StopRecording();
        // Exported after recording has stopped, and reported if the export succeeded.
        if (telemetry->ExportToCSV()) Ostrel::DebugLog("Telemetry recording stopped and exported");
    } else {
        telemetry->StartRecording();
        // The flag is read back because the start may not have taken effect.
        if (telemetry->isRecording) Ostrel::DebugLog("Telemetry recording started");
    }
}

void Ostrel_VehiclePrototypeManager::StartTelemetryRecording() {
    if (telemetry) telemetry->StartRecording();
}

void Ostrel_VehiclePrototypeManager::StopTelemetryRecording() {
    // Unlike the toggle, this does not export; a caller who wants the file calls `ExportTelemetry`
    // as well.
    if (telemetry) telemetry->StopRecording();
}

void Ostrel_VehiclePrototypeManager::ExportTelemetry() {
    if (telemetry) telemetry->ExportToCSV();
}
