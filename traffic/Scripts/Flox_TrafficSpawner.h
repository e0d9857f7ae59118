#pragma once

#include <span>

#include "engine/scene/Template.h"
#include "online/client/RoomListener.h"

class Camera;
class Flox_CarController;
class Flox_SceneManager;
class Flox_TrafficSpawnerNetSync;
class Flox_Waypoint;

/// Owns the pool of traffic cars, and keeps some of them active in a ring round the camera; in a room the master does
/// that round every player, and the others hold no pool.
class Flox_TrafficSpawner : public Component, public RoomListener {
    COMPONENT(Flox_TrafficSpawner, Component)
public:
    struct TrafficVehicle {
        Shared<Template> trafficVehicle;
        int amount = 100;
        FIELDS(trafficVehicle, amount)
    };
    enum class FollowType { FollowCamera, ParentCamera, Off };

    /// On a spawner's first frame.
    static inline Event<Flox_TrafficSpawner*> OnSpawnerSpawned;

    float initializationDelay = 5;  ///< s before the pool is made
    std::vector<TrafficVehicle> trafficVehicles;
    int maximumActiveVehicles = 6;
    float radius = 300, closeRadius = 150;  ///< m: cars appear between the two, and go beyond the first
    bool autoCalculateCloseRadius = true;   ///< half of `radius`
    bool ignoreCloseRadiusOnEnable = true;  ///< for one interval, so that the streets nearby start full
    Ref<Camera> mainCamera;
    bool checkMainCameraRuntime = false;  ///< looks for the camera whenever there is none
    FollowType followType = FollowType::FollowCamera;
    bool dontSpawnBehindCamera = false, disableVehiclesBehindCamera = false;
    float distanceToDisable = 50;  ///< m behind the camera
    std::vector<Ref<Flox_CarController>> spawnedTrafficVehicles;
    int checkTrafficPerSecond = 1;  ///< s between passes
    bool isNight = false;           ///< reaches the cars through `CheckIsNight`, and cars that are made later
    std::vector<Ref<Flox_Waypoint>> waypointsInRadius;

    /// The parent of all traffic cars.
    Flox_SceneManager& FloxSceneManager();

    void CreateAllVehicles();
    void CleanupTrafficVehicles();
    void CheckIsNight();

    /// One pass: each waiting car tries one waypoint of the ring.
    void Check();
    void GetClosestWaypoints();
    /// Whether a car may appear where it has been placed.
    bool CheckTraffic(const Flox_CarController& car);
    /// In a room both act on every client.
    void ActivateVehicle(Flox_CarController& car, bool admitted);
    void DeactivateVehicle(Flox_CarController& car);

    int GetEffectiveMaximumActiveVehicles() const;
    // Outside a room, and while no player is known, the spawner stands for the players.
    bool IsWithinRadiusOfAnyPlayer(Vec3 position, float distance) const;
    bool IsWaypointInSpawnZoneOfAnyPlayer(Vec3 position) const;
    float GetMinSqrDistanceToAllPlayers(Vec3 position) const;

    void OnFieldsWritten() override;
    /// The parent of its cars, made on first use.
    SceneObject& Container();

    FIELDS(initializationDelay, trafficVehicles, maximumActiveVehicles, radius, closeRadius, autoCalculateCloseRadius,
           ignoreCloseRadiusOnEnable, mainCamera, checkMainCameraRuntime, followType, dontSpawnBehindCamera,
           disableVehiclesBehindCamera, distanceToDisable, spawnedTrafficVehicles, checkTrafficPerSecond, isNight,
           waypointsInRadius)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnRoomJoined() override;
    void OnRoomLeft() override;
    void OnMasterChanged(const NetPlayer& master) override;

    void SchedulePool();
    Flox_CarController* CreateVehicle(const Template& source);
    void TryToPlace(Flox_CarController& car);
    int ActiveCount() const;
    bool IsBehindCamera(Vec3 position) const;
    bool IsLeftBehind(const Flox_CarController& car) const;
    /// The ring's inner radius as it counts now.
    float InnerRadius() const;
    /// Good until the next call.
    std::span<const Vec3> Centres() const;
    /// Null unless this client runs the traffic of a room.
    Flox_TrafficSpawnerNetSync* MasterSync() const;

    Ref<SceneObject> container_;
    Ref<Flox_SceneManager> sceneManager_;
    Ref<Flox_TrafficSpawnerNetSync> netSync_;
    RoutineHandle pendingPool_;
    double fillCloseUntil_ = -1;  ///< game time
};
