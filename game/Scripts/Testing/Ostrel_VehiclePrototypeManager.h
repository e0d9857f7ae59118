#pragma once

#include "game/Scripts/Base/FirstInScene.h"
#include "game/Scripts/Testing/Ostrel_Bench.h"

class Dropdown;
class Label;
class Motra_CarController;
class Motra_Damage;
class Ostrel_VehicleTelemetry;

/// A test bench for the player's cars: each takes over the pose and motion of the last, and can record telemetry.
class Ostrel_VehiclePrototypeManager : public Component {
    COMPONENT(Ostrel_VehiclePrototypeManager, Component)
public:
    Ref<SceneObject> spawnPoint;
    Ostrel_Bench::Templates vehiclePrefabs;  ///< loaded at creation
    Ref<Dropdown> vehicleDropdown;
    Ref<SceneObject> debugPanel;
    bool autoSpawnOnStart = true, showDebugOnStart = true;

    Ref<SceneObject> currentVehicle;
    int currentVehicleIndex = 0;
    Ref<Motra_CarController> currentController;
    Ref<Ostrel_VehicleTelemetry> telemetry;
    Vec3 savedVelocity, savedAngularVelocity;
    Ref<Label> debugText;  ///< the panel's first label, unless given

    static Self* Instance() { return FirstInScene<Self>(); }

    void LoadVehiclePrefabs();
    /// An index without a template leaves the current vehicle alone.
    void SpawnVehicle(int index);
    /// The first whose name holds that text.
    void SpawnVehicle(std::string_view vehicleName);
    void SpawnNextVehicle() { SpawnVehicle(Ostrel_Bench::Neighbour(vehiclePrefabs, currentVehicleIndex, 1)); }
    void SpawnPreviousVehicle() { SpawnVehicle(Ostrel_Bench::Neighbour(vehiclePrefabs, currentVehicleIndex, -1)); }

    void ResetVehiclePosition();
    /// Leaves it facing +z.
    void FlipVehicle();
    void RepairVehicle();
    void ToggleDamage();
    void ToggleDebugInfo() { ShowDebugInfo(debugPanel && !debugPanel->IsActiveSelf()); }
    void ShowDebugInfo(bool show);
    void ReloadScene();

    /// Stopping also exports.
    void ToggleTelemetry();
    void StartTelemetryRecording();
    void StopTelemetryRecording();
    void ExportTelemetry();

    SceneObject* GetCurrentVehicle() const { return currentVehicle; }
    Motra_CarController* GetCurrentController() const;
    int GetVehicleCount() const { return static_cast<int>(vehiclePrefabs.size()); }
    int GetCurrentVehicleIndex() const { return currentVehicleIndex; }

    FIELDS(spawnPoint, vehiclePrefabs, vehicleDropdown, debugPanel, autoSpawnOnStart, showDebugOnStart, currentVehicle,
           currentVehicleIndex, currentController, telemetry, savedVelocity, savedAngularVelocity, debugText)

private:
    void OnCreate() override { LoadVehiclePrefabs(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void FillDropdown();
    void HandleKeys();
    void ShowReadout();
    Pose SpawnPose() const;
    /// Saves its motion, and gives the pose for the next.
    Pose RemoveVehicle();
    void AimCamera();
    void MoveVehicle(const Pose& to, std::string_view purpose);
    /// Null with a warning, which is `withoutVehicle` if that is the reason.
    Motra_Damage* DamageModule(const char* withoutVehicle) const;

    std::string readout_;  ///< kept for its room
};
