#pragma once

#include "engine/core/Event.h"
#include "game/Scripts/Base/FirstInScene.h"
#include "game/Scripts/Testing/Ostrel_Bench.h"

class Motra_CarController;

/// A test bench for a designer's list of vehicles: each starts afresh at the spawn point. `Ostrel_PrototypeUI` works
/// it.
class Ostrel_PrototypeRunner : public Component {
    COMPONENT(Ostrel_PrototypeRunner, Component)
public:
    /// The vehicle is null for a template that is none.
    using VehicleSpawnedHandler = Event<Motra_CarController*, int>;

    Ref<SceneObject> spawnPoint;
    bool spawnOnStart = true;
    int defaultVehicleIndex = 0;
    Ostrel_Bench::Templates vehiclePrefabs;
    bool autoFindCamera = true;

    Ref<Motra_CarController> CurrentVehicle;
    int CurrentIndex = 0;
    VehicleSpawnedHandler OnVehicleSpawned;

    static Self* Instance() { return FirstInScene<Self>(); }

    /// An index without a template leaves the current vehicle alone.
    void SpawnVehicle(int index);
    void SpawnNext() { SpawnVehicle(Ostrel_Bench::Neighbour(vehiclePrefabs, CurrentIndex, 1)); }
    void SpawnPrevious() { SpawnVehicle(Ostrel_Bench::Neighbour(vehiclePrefabs, CurrentIndex, -1)); }
    void RepairVehicle();
    /// Keeps its heading.
    void FlipVehicle();
    /// 0.1 to 2, for as long as the bench lasts. The physics step follows, so that slow motion stays smooth.
    void SetTimeScale(float scale);

    FIELDS(spawnPoint, spawnOnStart, defaultVehicleIndex, vehiclePrefabs, autoFindCamera, CurrentVehicle, CurrentIndex)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void RemoveVehicle();

    bool timeScaled_ = false;
};
