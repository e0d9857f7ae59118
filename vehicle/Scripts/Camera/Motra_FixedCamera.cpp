/*
 * Watches the followed vehicle from a mount that zooms by setting the rig's targetFieldOfView from
 * the distance. Beyond maxDistance, ChangePosition finds a new place ahead. Both methods do
 * nothing while canTrackNow is false or no vehicle is followed.
 */
#include "vehicle/Scripts/Camera/Motra_FixedCamera.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

const Motra_CarController* Motra_FixedCamera::TrackedVehicle() const {
    return canTrackNow ? MotraSceneManager().FollowedVehicle() : nullptr;
}

void Motra_FixedCamera::OnLateFrame() {
    const Motra_CarController* car = TrackedVehicle();
    if (!car) return;
    const SceneObject& vehicle = car->Object();
    const float distance = Distance(Object().Position(), vehicle.Position());
    const float nearFOV = distance > maxDistance / 10 ? maximumFOV : 70;
    // The narrowest view is reached at two thirds of maxDistance. With the default values, a
    // distance of 20 counts as 30 of 50, which gives 60 - 0.6 * 40 = 36.
    MotraSceneManager().activePlayerCamera->targetFieldOfView =
        Lerp(nearFOV, minimumFOV, InverseLerp(0, maxDistance, distance * 1.5f));

    const Vec3 travel = vehicle.Forward() * car->absoluteSpeed();
    Object().SetPosition(Object().Position() - Object().DirectionToWorld(travel / 50.f) * Clock::FrameTime());
    Object().LookAt(vehicle.Position() + travel * 0.025f);
    if (distance > maxDistance) ChangePosition();
}

void Motra_FixedCamera::ChangePosition() {
    const Motra_CarController* car = TrackedVehicle();
    if (!car) return;
    const SceneObject& vehicle = car->Object();
    const Vec3 way = AroundAxis(vehicle.Up(), Random().Range(-15, 15)) * vehicle.Forward();
    // From the middle of the vehicle, since its origin lies on the road.
    const Vec3 from = car->Rigid().WorldCenterOfMass();
    if (const std::optional<RayHit> hit = Physics::CastRay(from, way, maxDistance, {.ignore = &vehicle}))
        Object().SetPosition(hit->point - way * 3.f);
    else
        Object().SetPosition(vehicle.Position() + kUp * Random().Range(2.5f, 7.5f) + way * maxDistance * 0.9f);
    Object().LookAt(vehicle.Position());
}
