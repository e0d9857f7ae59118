/*
 * Turns drags and wheel notches into a goal yaw, pitch and distance, and eases the shown pose
 * towards them in the late frame. WatchPlayer must run first, since its choice between circling
 * and waiting steers both Turn, which moves the goal angles, and Glide, which places the object
 * and picks the lens.
 */
#include "game/Scripts/Cameras/Ostrel_Camera_Orbit.h"

#include "engine/render/Camera.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Drag.h"
#include "vehicle/Scripts/Camera/Motra_ShowroomCamera.h"

namespace {

constexpr float kIdleDelay = 1.5f;  // s
constexpr float kLensRate = 5;

}  // namespace

float Ostrel_Camera_Orbit::ClampAngle(float angle, float min, float max) {
    return Motra_ShowroomCamera::ClampAngle(angle, min, max);
}

void Ostrel_Camera_Orbit::ApplyDefaults() {
    if (const auto* spawn = target ? nullptr : Scenes::Find<Ostrel_SpawnPoint>()) target = &spawn->Object();
    if (Camera* camera = Object().Get<Camera>()) camera->fieldOfView = idleFOV;
}

void Ostrel_Camera_Orbit::OnEnable() {
    cam_ = Object().Get<Camera>();
    x = Object().Euler().y;
    y = Object().Euler().x;
    targetDistance = distance;
}

void Ostrel_Camera_Orbit::OnLateFrame() {
    if (!target) return Ostrel::DebugLog("Camera Orbit: Target is missing!");
    const Vec2 drag = Ostrel_UI_Drag::dragInput();
    // The drag is read before the reset, so each one turns the camera for a single frame.
    Ostrel_UI_Drag::ResetInputs();
    WatchPlayer(drag != Vec2(0), Input::Wheel());
    Turn(drag);
    Glide();
}

void Ostrel_Camera_Orbit::WatchPlayer(bool dragging, float scroll) {
    if (scroll != 0) targetDistance = Clamp(targetDistance - scroll * zoomSpeed, minDistance, maxDistance);
    // Any input puts off the circling for another 1.5 s, counted down below and held at 0 once it
    // is over.
    if (dragging || scroll != 0) orbitingTimer = kIdleDelay;
    orbiting = orbitingTimer <= 0;
    orbitingTimer = orbiting ? 0 : orbitingTimer - Clock::FrameTime();
}

void Ostrel_Camera_Orbit::Turn(Vec2 drag) {
    const bool dragging = drag != Vec2(0);
    // A drag replaces the velocity, and after release it fades. With the defaults, a last drag of
    // 10 turns the yaw by 10 * 150 * 0.02 = 30 degrees in the first free frame and 28.5 in the
    // next.
    if (dragging)
        velocity = drag;
    else if (orbiting || Length(velocity) <= minVelocityThreshold)
        velocity = {};

    if (orbiting) x += orbitSpeed * xSpeed * Clock::FrameTime();
    x += velocity.x * xSpeed * inputSensitivity;
    y = ClampAngle(y + velocity.y * ySpeed * inputSensitivity, yMinLimit, yMaxLimit);
    if (!dragging) velocity *= momentumDamping;
}

void Ostrel_Camera_Orbit::Glide() {
    const float share = Clock::FrameTime() * smoothingSpeed;
    x_Smoothed = Lerp(x_Smoothed, x, share);
    y_Smoothed = Lerp(y_Smoothed, y, share);
    distance = Lerp(distance, targetDistance, share);

    // The camera backs away from the target along its own view, so the target plus offset stays in
    // the middle at any angle.
    const Quat rotation = FromEuler(y_Smoothed, x_Smoothed, 0);
    Object().SetPose({target->Position() + offset - rotation * kForward * distance, rotation});
    if (cam_)
        cam_->fieldOfView = Lerp(cam_->fieldOfView, orbiting ? idleFOV : focusedFOV, Clock::FrameTime() * kLensRate);
}
