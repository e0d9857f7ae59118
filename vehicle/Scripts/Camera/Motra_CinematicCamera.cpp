/*
 * Eases the mount each frame towards the reverse of the followed vehicle's yaw, and keeps it 10
 * units from the vehicle.
 */
#include "vehicle/Scripts/Camera/Motra_CinematicCamera.h"

#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

SceneObject& Motra_CinematicCamera::Pivot() {
    return *Cached(pivot, [this] { return &Object().AddChild("Pivot"); });
}

void Motra_CinematicCamera::OnFrame() {
    const Motra_CarController* car = MotraSceneManager().FollowedVehicle();
    if (!car) return;
    const Vec3 own = Object().Euler();
    const Quat facing = FromEuler(own.x, car->Object().Euler().y + 180, own.z);
    const Quat rotation = Slerp(Object().Rotation(), facing, Clock::FrameTime() * 3);
    // The position is taken from the eased rotation, so the vehicle stays centred while the mount
    // swings round.
    Object().SetPose({car->Object().Position() - rotation * kForward * 10.f, rotation});
}
