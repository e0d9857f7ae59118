/*
 * Switches a pool of cars on and off around the players. Check gathers the waypoints inside the
 * ring, puts waiting cars on random ones and activates those that CheckTraffic admits, up to the
 * cap; OnFrame takes out the cars that have left the radius. Both go through MasterSync where
 * there is one, so that the other clients follow. Outside a room the spawner's own position stands
 * for the player, which is why OnLateFrame keeps it at the camera.
 */
#include "traffic/Scripts/Flox_TrafficSpawner.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "online/client/Network.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_DontSpawnAround.h"
#include "traffic/Scripts/Flox_Players.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawnerNetSync.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

constexpr float kSpawnClearance = 15;  // m from the nearest active car
constexpr int kCarsPerExtraPlayer = 2;

/// By its own switch: a car stays out while the game hides the whole container.
bool IsOut(const Flox_CarController* car) { return car && car->Object().IsActiveSelf(); }

}  // namespace

Flox_SceneManager& Flox_TrafficSpawner::FloxSceneManager() {
    return *Cached(sceneManager_, [] { return &Flox_SceneManager::Instance(); });
}

void Flox_TrafficSpawner::OnCreate() {
    netSync_ = Object().Get<Flox_TrafficSpawnerNetSync>();
    SchedulePool();
}

void Flox_TrafficSpawner::OnEnable() {
    Net().AddListener(this);
    // InnerRadius counts as 0 until this moment, which with the default interval of 1 comes 1.1 s
    // after enabling.
    if (ignoreCloseRadiusOnEnable) fillCloseUntil_ = Clock::GameTime() + checkTrafficPerSecond + 0.1;
}

void Flox_TrafficSpawner::OnDisable() { Net().RemoveListener(this); }

void Flox_TrafficSpawner::OnFirstFrame() {
    FloxSceneManager();  // made now if the scene has none, so that it hears of this
    OnSpawnerSpawned(this);
    Every(0.04, std::max(1, checkTrafficPerSecond), [this] { Check(); });
}

void Flox_TrafficSpawner::OnFrame() {
    if (autoCalculateCloseRadius) closeRadius = radius * 0.5f;
    // A negative radius has to become 0 before it serves as the upper limit for closeRadius.
    radius = std::max(radius, 0.f);
    closeRadius = Clamp(closeRadius, 0, radius);

    for (Flox_CarController* car : spawnedTrafficVehicles)
        if (IsOut(car) && !IsWithinRadiusOfAnyPlayer(car->Object().Position(), radius)) DeactivateVehicle(*car);
}

void Flox_TrafficSpawner::OnLateFrame() {
    if (checkMainCameraRuntime && !mainCamera) mainCamera = Camera::Main();
    if (!mainCamera || !mainCamera->Object().IsActive() || followType == FollowType::Off) return;

    SceneObject &self = Object(), &camera = mainCamera->Object();
    if (followType == FollowType::ParentCamera) {
        if (self.Parent() != &camera) self.SetParent(&camera, Keep::LocalPose);
        self.SetLocalPose({});
    } else {
        // Undoes an earlier ParentCamera, so that followType can be switched while the game runs.
        if (self.Parent() == &camera) self.SetParent(nullptr);
        self.SetPose({camera.Position(), LookAlong(camera.Forward())});
    }
}

void Flox_TrafficSpawner::OnFieldsWritten() {
    for (TrafficVehicle& entry : trafficVehicles)
        if (entry.amount == 0) entry.amount = 10;
}

void Flox_TrafficSpawner::Check() {
    // In a room with a netSync_ the master alone runs passes. Without one, a client runs them
    // whether it is the master or not.
    if (!IsRunning() || (netSync_ && Net().InRoom() && !Net().IsMaster())) return;
    GetClosestWaypoints();
    // TryToPlace picks from this list by index, so an empty ring has to end the pass here.
    if (waypointsInRadius.empty()) return;

    const int cap = GetEffectiveMaximumActiveVehicles();
    int active = ActiveCount();
    for (Flox_CarController* car : spawnedTrafficVehicles) {
        if (!car) continue;
        const bool wasOut = IsOut(car);
        if (!wasOut && active < cap) TryToPlace(*car);
        if (IsOut(car) && IsLeftBehind(*car)) DeactivateVehicle(*car);
        // Adds 1 for a car that went out, takes 1 off for one that was called in, and is 0 for a
        // car placed and called in at once. With a cap of 6 and 5 cars out, one success makes 6,
        // and further cars are not tried unless another is called in during the pass.
        active += IsOut(car) - wasOut;
    }
}

void Flox_TrafficSpawner::GetClosestWaypoints() {
    waypointsInRadius.clear();
    for (Flox_Waypoint* waypoint : FloxSceneManager().allWaypoints)
        if (waypoint && waypoint->Object().IsActive() &&
            IsWaypointInSpawnZoneOfAnyPlayer(waypoint->Object().Position()))
            waypointsInRadius.push_back(waypoint);
}

void Flox_TrafficSpawner::TryToPlace(Flox_CarController& car) {
    Flox_Waypoint* waypoint = waypointsInRadius[Random().Int(0, waypointsInRadius.size())];
    // The car is moved while still inactive, because CheckTraffic judges it by its position and
    // its current lane. If refused, it stays there inactive until a later pass tries another
    // waypoint.
    car.Object().SetPose(waypoint->Object().WorldPose());
    car.SetWaypoint(waypoint);
    ActivateVehicle(car, CheckTraffic(car));
}

bool Flox_TrafficSpawner::CheckTraffic(const Flox_CarController& car) {
    const Vec3 position = car.Object().Position();
    const auto crowds = [&](const Flox_CarController* other) {
        // Inactive cars do not count, as they merely lie where they were last put.
        return other != &car && IsOut(other) && Distance(other->Object().Position(), position) < kSpawnClearance;
    };
    const auto forbids = [&](const Flox_DontSpawnAround* zone) {
        return zone && Distance(zone->Object().Position(), position) < zone->radius;
    };
    // A car without a current lane skips the vehicle type test instead of failing it.
    const Flox_Lane* lane = car.CurrentLane();
    return std::ranges::none_of(spawnedTrafficVehicles, crowds) &&
           (!lane || Flox::EqualVehicleType(car.vehicleType, *lane)) &&
           std::ranges::none_of(FloxSceneManager().dontSpawnArounds, forbids) &&
           !(dontSpawnBehindCamera && IsBehindCamera(position));
}

void Flox_TrafficSpawner::ActivateVehicle(Flox_CarController& car, bool admitted) {
    if (!admitted) return;
    if (Flox_TrafficSpawnerNetSync* sync = MasterSync()) {
        // This activates the car on this client too, so the branch needs no SetActive of its own.
        sync->OnVehicleEnable(car, car.Object().Position(), car.Object().Rotation());
    } else {
        car.Object().SetActive(true);
        car.PushOff();
    }
}

void Flox_TrafficSpawner::DeactivateVehicle(Flox_CarController& car) {
    if (Flox_TrafficSpawnerNetSync* sync = MasterSync()) sync->OnVehicleDisable(car);
    // Still needed after the report, since OnVehicleDisable does nothing for a car without a view
    // id.
    car.Object().SetActive(false);
}

int Flox_TrafficSpawner::ActiveCount() const { return std::ranges::count_if(spawnedTrafficVehicles, IsOut); }

int Flox_TrafficSpawner::GetEffectiveMaximumActiveVehicles() const {
    // The local player is already covered by maximumActiveVehicles. With the defaults, a room of 4
    // allows 6 + 2 * 3 = 12 cars.
    const int others = Net().InRoom() ? static_cast<int>(Net().Players().size()) - 1 : 0;
    return maximumActiveVehicles + kCarsPerExtraPlayer * others;
}

bool Flox_TrafficSpawner::IsBehindCamera(Vec3 position) const {
    // Behind means beyond the plane through the spawner at right angles to the view. With the
    // spawner at the origin and the camera facing (0, 0, 1), a car at (5, 0, -2) gives -2 and is
    // behind. Without a camera nothing is.
    return mainCamera && Dot(position - Object().Position(), mainCamera->Object().Forward()) < 0;
}

bool Flox_TrafficSpawner::IsLeftBehind(const Flox_CarController& car) const {
    if (!disableVehiclesBehindCamera || followType == FollowType::Off || Net().InRoom()) return false;
    const Vec3 position = car.Object().Position();
    // IsBehindCamera is false without a camera, so it has to come before mainCamera is used.
    return IsBehindCamera(position) && mainCamera->Object().IsActive() &&
           Distance(position, Object().Position()) >= distanceToDisable;
}

float Flox_TrafficSpawner::InnerRadius() const { return Clock::GameTime() < fillCloseUntil_ ? 0 : closeRadius; }

std::span<const Vec3> Flox_TrafficSpawner::Centres() const {
    const std::vector<Vec3>* players = Net().InRoom() ? Flox_Players::Get().Positions() : nullptr;
    // An empty player list falls back to the spawner as well, so the result has at least one
    // centre and the least distance is a real one.
    if (players && !players->empty()) return *players;
    return {&Object().WorldPose().position, 1};
}

float Flox_TrafficSpawner::GetMinSqrDistanceToAllPlayers(Vec3 position) const {
    float least = std::numeric_limits<float>::max();
    for (Vec3 centre : Centres()) least = std::min(least, LengthSquared(centre - position));
    return least;
}

bool Flox_TrafficSpawner::IsWithinRadiusOfAnyPlayer(Vec3 position, float distance) const {
    return GetMinSqrDistanceToAllPlayers(position) <= Square(distance);
}

// Each centre has its own ring, and one match is enough. With radii of 150 and 300, a waypoint 100
// m from one player and 200 m from another is accepted through the second, though it is too close
// to the first.
bool Flox_TrafficSpawner::IsWaypointInSpawnZoneOfAnyPlayer(Vec3 position) const {
    return std::ranges::any_of(Centres(), [&](Vec3 centre) {
        const float distance = LengthSquared(centre - position);
        return distance > Square(InnerRadius()) && distance <= Square(radius);
    });
}

Flox_TrafficSpawnerNetSync* Flox_TrafficSpawner::MasterSync() const {
    return Net().IsMaster() ? netSync_.Get() : nullptr;
}
