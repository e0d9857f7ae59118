/*
 * Builds, hides and clears the pool of traffic cars, and renews it when the client enters or
 * leaves a room or the room's master changes. A renewal goes through SchedulePool, whose delayed
 * call creates the cars, deactivates them, shuffles the list and passes on the night flag. In a
 * room only the master creates cars, through the network; outside one the client makes its own
 * copies.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/client/Network.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "traffic/Scripts/Flox_TrafficSpawnerNetSync.h"

SceneObject& Flox_TrafficSpawner::Container() {
    return *Cached(container_, [] { return &Flox::Container("Flox_TrafficVehiclesContainer"); });
}

void Flox_TrafficSpawner::SchedulePool() {
    // Stopping the earlier timer first means that two room events within the delay lead to one
    // pool, not two.
    pendingPool_.Stop();
    pendingPool_ = After(initializationDelay, [this] { CreateAllVehicles(); });
}

void Flox_TrafficSpawner::CreateAllVehicles() {
    // Asked again here, because the room or its master may have changed while the delay ran.
    if (Net().InRoom() && !Net().IsMaster()) return;
    std::vector<Ref<Flox_CarController>>& pool = spawnedTrafficVehicles;
    for (const TrafficVehicle& entry : trafficVehicles)
        for (int i = 0; entry.trafficVehicle && i < entry.amount; ++i)
            if (Flox_CarController* car = CreateVehicle(*entry.trafficVehicle)) {
                DeactivateVehicle(*car);
                pool.push_back(car);
            }

    // Shuffles from the back, since the loops above add the cars entry by entry. Each pass settles
    // place left - 1; an empty list or a single car needs no pass.
    for (int left = pool.size(); left > 1; --left) std::swap(pool[left - 1], pool[Random().Int(0, left)]);
    CheckIsNight();
}

Flox_CarController* Flox_TrafficSpawner::CreateVehicle(const Template& source) {
    // Checked before anything is made, so a template without the controller leaves no stray object
    // behind. The caller skips a null.
    if (!source.Root().Get<Flox_CarController>()) return nullptr;
    if (!Net().InRoom()) return source.Instantiate({&Container(), Pose()}).Get<Flox_CarController>();

    SceneObject* object = Net().Instantiate(source.Name(), {});
    if (!object) return nullptr;
    object->SetParent(&Container());
    Flox_CarController* car = object->Get<Flox_CarController>();
    if (netSync_) netSync_->TrackInitialVehicleState(*car);
    return car;
}

void Flox_TrafficSpawner::CleanupTrafficVehicles() {
    // An entry whose car is already gone is dropped without a call to destroy it.
    for (; !spawnedTrafficVehicles.empty(); spawnedTrafficVehicles.pop_back())
        if (const Flox_CarController* car = spawnedTrafficVehicles.back()) Net().Destroy(&car->Object());
}

void Flox_TrafficSpawner::CheckIsNight() {
    for (Flox_CarController* car : spawnedTrafficVehicles)
        if (car) car->isNight = isNight;
}

void Flox_TrafficSpawner::OnRoomJoined() {
    if (!spawnedTrafficVehicles.empty())
        Log::Info("[Flox Traffic] Joined room with existing SP traffic. Cleaning up before MP initialization...");
    CleanupTrafficVehicles();
    if (Net().IsMaster()) SchedulePool();
}

void Flox_TrafficSpawner::OnRoomLeft() {
    Log::Info("[Flox Traffic] Left room. Cleaning up MP traffic and recreating SP traffic...");
    CleanupTrafficVehicles();
    SchedulePool();
}

void Flox_TrafficSpawner::OnMasterChanged(const NetPlayer&) {
    // The cars themselves went with the master who owned them.
    if (!spawnedTrafficVehicles.empty())
        Log::Info("[Flox Traffic] Master client changed. Clearing old traffic references...");
    spawnedTrafficVehicles.clear();
    if (Net().IsMaster()) SchedulePool();
}
