/*
 * Circles a target at a fixed distance and pitch. OnEnable picks a starting place from the
 * object's own axes and takes its yaw, from which OnLateFrame turns on.
 */
#include "vehicle/Scripts/Camera/Motra_CameraCarSelection.h"

void Motra_CameraCarSelection::OnEnable() {
    if (target) {
        Object().SetPosition(target->Position() + (Object().Forward() + Object().Right() / 2.f) * distance);
        Object().LookAt(target->Position());
    }
    x = Object().Euler().y;
}

void Motra_CameraCarSelection::OnLateFrame() {
    if (!target) return;
    x += speed / 2 * Clock::FrameTime();
    const Quat rotation = FromEuler(angle, x, 0);
    // Stepping back along the view direction keeps the target centred at whatever yaw.
    Object().SetPose({target->Position() - rotation * kForward * distance, rotation});
}
