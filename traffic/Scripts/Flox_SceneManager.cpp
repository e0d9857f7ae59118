/*
 * Keeps the scene's traffic lists current in two ways. A search fills the lanes, waypoints and
 * zones whenever UpdateEverything runs, while events keep the cars, the zones and the spawner up
 * to date between OnEnable and OnDisable. Lanes and waypoints have no such events, so one that is
 * activated later is missing until UpdateEverything runs again.
 */
#include "traffic/Scripts/Flox_SceneManager.h"

#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_DontSpawnAround.h"
#include "traffic/Scripts/Flox_Lane.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

template <class T>
void ListActive(std::vector<Ref<T>>& list) {
    const std::vector<T*> found = Scenes::FindAll<T>();
    list.assign(found.begin(), found.end());
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* entry) {
    // Also sweeps out references that have become null, so the list is tidied whenever an entry
    // comes or goes.
    std::erase_if(list, [entry](const Ref<T>& listed) { return !listed || listed == entry; });
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* entry) {
    // An entry that announces itself twice, or that the search has already found, is still listed
    // once.
    Remove(list, entry);
    list.push_back(entry);
}

}  // namespace

void Flox_SceneManager::UpdateEverything() {
    ListActive(allLanes);
    ListActive(allWaypoints);
    ListActive(dontSpawnArounds);
    for (Flox_Lane* lane : allLanes) lane->UpdateLane();
}

void Flox_SceneManager::OnEnable() {
    using Car = Flox_CarController;
    using Zone = Flox_DontSpawnAround;
    Flox_TrafficSpawner::OnSpawnerSpawned.Subscribe(this, &Flox_SceneManager::ReplaceSpawner);
    Car::OnTrafficSpawned.Subscribe(this, [this](Car* car) { AddOnce(allVehicles, car); });
    Car::OnTrafficDeSpawned.Subscribe(this, [this](Car* car) { Remove(allVehicles, car); });
    Zone::OnDontSpawnAroundSpawned.Subscribe(this, [this](Zone* zone) { AddOnce(dontSpawnArounds, zone); });
    Zone::OnDontSpawnAroundDisabled.Subscribe(this, [this](Zone* zone) { Remove(dontSpawnArounds, zone); });
}

void Flox_SceneManager::OnDisable() {
    Flox_TrafficSpawner::OnSpawnerSpawned.Unsubscribe(this);
    Flox_CarController::OnTrafficSpawned.Unsubscribe(this);
    Flox_CarController::OnTrafficDeSpawned.Unsubscribe(this);
    Flox_DontSpawnAround::OnDontSpawnAroundSpawned.Unsubscribe(this);
    Flox_DontSpawnAround::OnDontSpawnAroundDisabled.Unsubscribe(this);
}

void Flox_SceneManager::ReplaceSpawner(Flox_TrafficSpawner* newest) {
    // The newest spawner wins, and the earlier one loses its whole object, not just the component.
    // A repeated announcement by the same spawner changes nothing.
    if (spawner && spawner != newest) Destroy(&spawner->Object());
    spawner = newest;
}
