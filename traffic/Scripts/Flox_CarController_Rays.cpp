#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "traffic/Scripts/Flox_CarController.h"

namespace {

constexpr float kSideRayLength = 10;  // m
constexpr float kSideRayAngle = 5;    // degrees outwards

}  // namespace

float Flox_CarController::ObstacleNearness() const { return 1 - InverseLerp(0, raycastDistance, raycastHitDistance); }

void Flox_CarController::Raycasts() {
    if (!useRaycasts || useSideRaycasts || crashed) {
        raycastHitDistance = 0;
        raycastedVehicle = nullptr;
        return;
    }
    raycastOrder = raycastOrder >= 1 ? -1 : raycastOrder + 1;
    const float reach = raycastDistanceOrg * (currentSpeed / 100) * raycastDistanceRate;
    raycastDistance = std::max(raycastDistanceOrg, Lerp(raycastDistance, reach, Clock::FrameTime() * 5));

    const SceneObject& self = Object();
    const Vec3 origin =
        self.WorldPose().ToWorld(raycastOrigin + Vec3(bounds.right * 0.85f * raycastOrder, 0, bounds.front));
    const Vec3 heading = AroundAxis(kUp, steerInput * steerAngle * 0.9f) * self.Forward();
    if (const auto hit = Physics::CastRay(origin, heading, raycastDistance, {raycastLayermask, true, &self})) {
        NoteObstacle(*hit);
    } else if (raycastOrder == 1) {  // only the last ray of a round may call the road free
        raycastedVehicle = nullptr;
        raycastHitDistance = 0;
        stoppedForReason = false;
    }

    if (const Flox_CarController* ahead = raycastedVehicle)
        stoppedForReason = ahead->stoppedForReason || ahead->currentSpeed < 2 || ahead->waitingAtWaypoint > 0;
    if (stoppedForReason && MustBreakDeadlock()) stoppedForReason = false;
}

// Cars that stand for each other in a ring would do so for ever. One of them, the oldest, has no excuse and backs off.
bool Flox_CarController::MustBreakDeadlock() const {
    constexpr int kLongestRing = 8;
    const Flox_CarController* ahead = raycastedVehicle;
    for (int i = 0; i < kLongestRing && ahead && ahead->Id() > Id(); ++i) ahead = ahead->raycastedVehicle;
    return ahead == this;
}

void Flox_CarController::NoteObstacle(const RayHit& hit) {
    const SceneObject& obstacle = hit.collider->Object();
    // Anew for each hit: a car that slipped through before the light changed says nothing of why this one stands.
    raycastedVehicle = obstacle.GetInParents<Flox_CarController>();
    raycastHitDistance = obstacle.Layer() == Layers::kIgnoreRaycast ? 0 : hit.distance;
    stoppedForReason = obstacle.Layer() == trafficLightsLayer_;
}

void Flox_CarController::SideRaycasts() {
    if (!useSideRaycasts || crashed) return;
    const SceneObject& self = Object();
    const auto shyAway = [&](float edge, float side, LayerMask layers) {
        const auto hit = Physics::CastRay(self.WorldPose().ToWorld({edge, 0, bounds.rear}),
                                          AroundAxis(kUp, side * kSideRayAngle) * self.Forward(), kSideRayLength,
                                          {layers, true, &self});
        if (!hit) return;
        overtakingTimer = 1;
        steerInputRaw = -side * (2 - hit->distance / kSideRayLength);
    };
    shyAway(bounds.right, 1, raycastLayermask.Without(Layers::kIgnoreRaycast));
    shyAway(bounds.left, -1, raycastLayermask);
}
