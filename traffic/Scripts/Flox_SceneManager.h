#pragma once

#include "traffic/Scripts/Flox_Singleton.h"

class Flox_CarController;
class Flox_DontSpawnAround;
class Flox_Lane;
class Flox_TrafficSpawner;
class Flox_Waypoint;

/// The scene's index of the traffic, through which the game reaches it.
class Flox_SceneManager : public Component, public Flox_Singleton<Flox_SceneManager> {
    COMPONENT(Flox_SceneManager, Component)
public:
    static constexpr int kOrder = -1;  ///< so that it listens before a car of the scene announces itself

    std::vector<Ref<Flox_Lane>> allLanes;
    std::vector<Ref<Flox_Waypoint>> allWaypoints;
    /// The active cars only. Deactivating one takes it off the list at once, so do that over a copy.
    std::vector<Ref<Flox_CarController>> allVehicles;
    Ref<Flox_TrafficSpawner> spawner;  ///< from the spawner's first frame on
    std::vector<Ref<Flox_DontSpawnAround>> dontSpawnArounds;

    /// Lists the active lanes, waypoints and no-spawn zones anew, and updates the lanes.
    void UpdateEverything();

    FIELDS(allLanes, allWaypoints, allVehicles, spawner, dontSpawnArounds)

private:
    void OnCreate() override { UpdateEverything(); }
    void OnEnable() override;
    void OnDisable() override;
    void ReplaceSpawner(Flox_TrafficSpawner* newest);
};
