/*
 * Common behaviour of the cars that the game controls: access to their parts, the control lock,
 * settling on the ground when enabled, and picking a waypoint. The car controller and the network
 * view are cached on lookup, while the computer driver is reached through the car controller, so
 * without one there is no driver either.
 */
#include "game/Scripts/Base/AOstrel_Vehicle.h"

#include "engine/physics/Physics.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

Motra_CarController* AOstrel_Vehicle::CarController() const {
    return Cached(carController_, [this] { return Object().Get<Motra_CarController>(); });
}

bool AOstrel_Vehicle::IsReplayed() const { return CarController() && CarController()->replayed; }

Motra_AI* AOstrel_Vehicle::AI() const {
    const Motra_OtherAddons* hub = CarController() ? CarController()->OtherAddonsManager() : nullptr;
    return hub ? hub->AI() : nullptr;
}

NetView* AOstrel_Vehicle::NetViewComp() const {
    return Cached(netView_, [this] { return Object().Get<NetView>(); });
}

void AOstrel_Vehicle::OnCreate() {
    if (autoDisable) Object().SetActive(false);
}

void AOstrel_Vehicle::DropToGround() {
    constexpr float kDeepest = 100, kTouching = 0.01f;  // m
    const Motra_CarController* car = CarController();
    if (!car || car->AllWheelColliders().empty()) return;
    const Wheel* wheel = car->AllWheelColliders().front()->WheelCollider();
    if (!wheel) return;

    const auto ground = Physics::CastRay(wheel->Object().Position(), -kUp, kDeepest, {.ignore = &Object()});
    // The ray starts at the first wheel, so its radius and suspension travel come off: a hit at
    // 1.2 m with radius 0.35 and travel 0.2 lowers the car by 0.65 m. With no ground within 100 m
    // the gap is 0 and the car stays put; a negative gap never raises it.
    const float gap = ground ? ground->distance - wheel->radius - wheel->suspensionDistance : 0;
    if (gap <= kTouching) return;

    Object().SetPosition(Object().Position() - kUp * gap);
    if (skipVelocityResetOnEnable) return;
    car->Rigid().SetVelocity({});
    car->Rigid().SetAngularVelocity({});
}

void AOstrel_Vehicle::Finished() {
    finished = true;
    SetControlWithLock(false);
}

void AOstrel_Vehicle::SetControlWithLock(bool enable) {
    // The lock is recorded even if there is no car controller to switch.
    controlLockedByOstrel = !enable;
    if (Motra_CarController* car = CarController()) car->SetCanControl(enable);
}

void AOstrel_Vehicle::GetClosestWaypoint() {
    Motra_AI* driver = AI();
    // Reset before the path is checked, so that no index from an earlier path survives a missing
    // one.
    if (driver) driver->currentWaypointIndex = 0;
    if (!waypointPath)
        return Ostrel::DebugLogError("Waypoint Path is not selected on the {}. Can't get the closest waypoint...",
                                     Object().name);
    if (!driver) return;

    const auto distance = [this](const Motra_Waypoint* waypoint) {
        return waypoint ? Distance(waypoint->Object().Position(), Object().Position())
                        : std::numeric_limits<float>::max();
    };
    const auto& waypoints = waypointPath->waypoints;
    // Null waypoints count as farthest, the first of equally near ones wins, and an empty list
    // gives index 0.
    driver->currentWaypointIndex = std::ranges::min_element(waypoints, {}, distance) - waypoints.begin();
}
