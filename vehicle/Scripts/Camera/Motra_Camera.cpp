/*
 * Moves the camera rig with the player's vehicle in one of seven modes. Other code only sets
 * cameraMode; OnLateFrame follows in that mode, notices the change and has ResetCamera mount the
 * rig anew. The views mounted on an anchor inherit its position, while the chase, top and trailer
 * views detach the rig and place it themselves. OnPhysicsStep measures the sway and OnFrame
 * smooths it, along with the field of view. All three do nothing more until IsFollowing holds,
 * which is what makes Vehicle() valid to dereference.
 */
#include "vehicle/Scripts/Camera/Motra_Camera.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Camera/Motra_CinematicCamera.h"
#include "vehicle/Scripts/Camera/Motra_FixedCamera.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_HoodCamera.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCamera.h"

using enum Motra_Camera::CameraMode;

namespace {

// TRUCKTRAILER has to stay the last mode, since the count of seven is derived from it.
constexpr int kModeCount = static_cast<int>(TRUCKTRAILER) + 1;
constexpr float kClearance = 0.2f;  // m that the view keeps from walls

}  // namespace

Motra_HoodCamera* Motra_Camera::CameraTarget::HoodCamera() const {
    return playerVehicle ? playerVehicle->Object().GetInChildren<Motra_HoodCamera>() : nullptr;
}

Motra_WheelCamera* Motra_Camera::CameraTarget::WheelCamera() const {
    return playerVehicle ? playerVehicle->Object().GetInChildren<Motra_WheelCamera>() : nullptr;
}

void Motra_Camera::OnCreate() {
    actualCamera = Object().GetInChildren<Camera>(Search::InactiveToo);
    if (pivot) return;
    pivot = Object().FindChild("Pivot");
    if (!pivot) pivot = &Object().AddChild("Pivot");
    pivot->SetLocalPose({});
    // A camera on the rig itself stays where it is, because the rig cannot become a child of its
    // own pivot.
    if (actualCamera && &actualCamera->Object() != &Object()) actualCamera->Object().SetParent(pivot);
}

// The handlers capture this, so each subscription made here needs its counterpart in OnDisable.
void Motra_Camera::OnEnable() {
    Motra_Events::Event_OnMotraCameraSpawned(*this);
    Motra_InputManager::OnChangedCamera.Subscribe(this, [this] { ChangeCamera(); });
    Motra_InputManager::OnLookBackCamera.Subscribe(this, [this](bool state) { lookBackNow = state; });
    Motra_InputManager::OnHoldOrbitCamera.Subscribe(this, [this](bool state) { orbitHolding = state; });
}

void Motra_Camera::OnDisable() {
    Motra_InputManager::OnChangedCamera.Unsubscribe(this);
    Motra_InputManager::OnLookBackCamera.Unsubscribe(this);
    Motra_InputManager::OnHoldOrbitCamera.Unsubscribe(this);
}

// The vehicle is set first because the reset looks for its anchors on it. The last rotation is
// then taken from the new vehicle, so that nothing is carried over from the heading of the
// previous one.
void Motra_Camera::SetTarget(Motra_CarController& vehicle) {
    cameraTarget.playerVehicle = &vehicle;
    if (TPSAutoFocus) Start(AutoFocus(2));
    ResetCamera();
    TPSLastRotation_ = GetPlayerRotation();
}

void Motra_Camera::RemoveTarget() {
    // The anchor may belong to the vehicle, so the rig leaves it before the vehicle is forgotten.
    Object().SetParent(nullptr);
    cameraTarget.playerVehicle = nullptr;
}

bool Motra_Camera::IsFollowing() const {
    return actualCamera && actualCamera->IsRunning() && cameraTarget.playerVehicle && Vehicle().Object().IsActive();
}

Vec3 Motra_Camera::GetPlayerPosition() const {
    if (!cameraTarget.playerVehicle) return {};
    return calculateCenterPosition ? Vehicle().CenterPosition() : Vehicle().Object().Position();
}

Quat Motra_Camera::GetPlayerRotation() const {
    return cameraTarget.playerVehicle ? Vehicle().Object().Rotation() : Quat();
}

Vec3 Motra_Camera::LocalVelocity() const { return Vehicle().Object().DirectionToLocal(Vehicle().Rigid().Velocity()); }

void Motra_Camera::OnFrame() {
    // This comes before the early return so that isRendering takes effect even with no vehicle to
    // follow.
    if (actualCamera) actualCamera->Object().SetActive(isRendering);
    if (!IsFollowing()) return;
    ReadOrbit();
    EaseTo(actualCamera->fieldOfView, targetFieldOfView, 5);
    smoothedAcceleration_ =
        TPSDynamic ? Smooth(smoothedAcceleration_, acceleration_, accelerationVelocity_, 0.3f, Clock::FrameTime())
                   : Vec3();
}

// Turns motion into a sway target in the vehicle's frame. The change of velocity in one step is
// capped at 0.1, so a crash cannot fling the view: z reaches at most 0.1 * 1.75 = 0.175. Sideways
// it is the speed itself that counts, 5 m/s giving 0.2. Both fade with speed, to half at 100 and
// to nothing from 200 on.
void Motra_Camera::OnPhysicsStep() {
    if (!IsFollowing()) return;
    const Vec3 velocity = LocalVelocity();
    const Vec3 change = ClampLength(velocity - std::exchange(lastVelocity_, velocity), 0.1f);
    acceleration_ = Vec3(velocity.x * 0.04f, 0, change.z * 1.75f) * (1 - Clamp01(Vehicle().absoluteSpeed() / 200));
}

void Motra_Camera::OnLateFrame() {
    if (!IsFollowing() || Clock::Scale() <= 0) return;
    FollowInMode();
    // The comparison comes after following, because a follower may itself fall back to TPS, and
    // that change then gets its reset in the same frame. The mode is stored after the reset, which
    // may replace it too.
    if (cameraMode != lastCameraMode_) ResetCamera();
    lastCameraMode_ = cameraMode;

    autoChangeCameraTimer_ = useAutoChangeCamera ? autoChangeCameraTimer_ + Clock::FrameTime() : 0;
    if (autoChangeCameraTimer_ < 10) return;
    autoChangeCameraTimer_ = 0;
    ChangeCamera();
}

// Steps through the modes until one is on offer, wrapping from 6 to 0. From CINEMATIC, 4, with the
// top view off, it skips 5 and stops at 6. The loop ends because TPS and TRUCKTRAILER are never
// refused.
void Motra_Camera::ChangeCamera() {
    do {
        cameraSwitchCount_ = (cameraSwitchCount_ + 1) % kModeCount;
        cameraMode = static_cast<CameraMode>(cameraSwitchCount_);
    } while (!IsOffered(cameraMode));
}

bool Motra_Camera::IsOffered(CameraMode mode) const {
    switch (mode) {
        case FPS: return useHoodCameraMode && cameraTarget.HoodCamera();
        case WHEEL: return useWheelCameraMode && cameraTarget.WheelCamera();
        case FIXED: return useFixedCameraMode;
        case CINEMATIC: return useCinematicCameraMode;
        case TOP: return useTopCameraMode;
        default: return true;
    }
}

void Motra_Camera::ResetCamera() {
    if (!actualCamera || !pivot) return;
    // Mount dereferences these anchors without a check, so a missing one has to be dealt with
    // before it runs.
    if ((cameraMode == FPS && !cameraTarget.HoodCamera()) || (cameraMode == WHEEL && !cameraTarget.WheelCamera()))
        cameraMode = TPS;
    // Existing is used rather than Instance, so that a reset does not create a roadside camera
    // just to switch it off. Mount switches tracking back on for FIXED.
    if (Motra_FixedCamera* roadside = Motra_FixedCamera::Existing()) roadside->canTrackNow = false;

    pivot->SetLocalPose({});
    actualCamera->Object().SetLocalPose({});
    actualCamera->orthographic = false;
    orbitHolding = false;
    zoomScroll = 0;
    // The start rotation holds pitch in x and yaw in y, hence the crossing. It is cleared
    // afterwards, so it counts for one reset only.
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    TPSStartRotation = {};

    Mount();
    // Set outright, so that a change of mode cuts to its field of view instead of easing there.
    actualCamera->fieldOfView = targetFieldOfView;
}

void Motra_Camera::Mount() {
    switch (cameraMode) {
        case TPS: Unmount(TPSMinimumFOV); break;
        case FPS:
            MountOn(cameraTarget.HoodCamera()->Object(), hoodCameraFOV);
            cameraTarget.HoodCamera()->FixShake();
            break;
        case WHEEL: MountOn(cameraTarget.WheelCamera()->Object(), wheelCameraFOV); break;
        case FIXED:
            MountOn(Motra_FixedCamera::Instance().Object(), 60);
            Motra_FixedCamera::Instance().canTrackNow = true;
            break;
        case CINEMATIC: MountOn(Motra_CinematicCamera::Instance().Pivot(), 30); break;
        case TOP:
            Unmount(minimumOrtSize);
            Object().SetPosition(GetPlayerPosition());
            break;
        case TRUCKTRAILER:
            Unmount(TPSMinimumFOV);
            FrameTrailer();
            break;
    }
}

// Picks distance and height for the pair: the trailer's own values if it sets them by hand, or
// else a fit to both extents added together. Without a trailer it fits the vehicle alone, if
// TPSAutoFocus is on.
void Motra_Camera::FrameTrailer() {
    const Motra_TrailerController* trailer = cameraTarget.playerVehicle ? Vehicle().ConnectedTrailer() : nullptr;
    if (!trailer) {
        if (TPSAutoFocus) Start(AutoFocus(2));
    } else if (trailer->manualSetCameraDistanceAndHeight) {
        TPSDistance = trailer->TPSDistance;
        TPSHeight = trailer->TPSHeight;
    } else {
        Start(AutoFocus(Vehicle().Object(), trailer->Object(), 3));
    }
}

void Motra_Camera::MountOn(SceneObject& anchor, float fieldOfView) {
    // The local pose is zeroed as well, so the rig sits exactly on the anchor and looks the way it
    // does.
    Object().SetParent(&anchor, Keep::LocalPose);
    Object().SetLocalPose({});
    targetFieldOfView = fieldOfView;
}

void Motra_Camera::Unmount(float fieldOfView) {
    Object().SetParent(nullptr);
    targetFieldOfView = fieldOfView;
}

Routine Motra_Camera::AutoFocus(float duration) {
    if (cameraTarget.playerVehicle) co_await AutoFocus(Vehicle().Object(), duration);
}

// This is no coroutine itself: the bounds are measured during the call, so the target need not
// outlive it.
Routine Motra_Camera::AutoFocus(const SceneObject& target, float duration) {
    return FocusOnExtent(Motra_GetBounds::MaxBoundsExtent(target), duration);
}

Routine Motra_Camera::AutoFocus(const SceneObject& first, const SceneObject& second, float duration) {
    return FocusOnExtent(Motra_GetBounds::MaxBoundsExtent(first) + Motra_GetBounds::MaxBoundsExtent(second), duration);
}

// Distance and height go to fixed multiples of the extent: an extent of 2 gives 5.5 and 1.3. The
// final assignment lands exactly on the goal, and a duration shorter than one frame jumps straight
// there.
Routine Motra_Camera::FocusOnExtent(float extent, float duration) {
    const Vec2 from(TPSDistance, TPSHeight), goal = Vec2(2.75f, 0.65f) * extent;
    for (float elapsed = Clock::FrameTime(); elapsed < duration; elapsed += Clock::FrameTime()) {
        const Vec2 now = Lerp(from, goal, Ease(elapsed / duration));
        TPSDistance = now.x;
        TPSHeight = now.y;
        co_await NextFrame();
    }
    TPSDistance = goal.x;
    TPSHeight = goal.y;
}

void Motra_Camera::FollowInMode() {
    switch (cameraMode) {
        case TPS: Chase(); break;
        case FPS: FollowFromHood(); break;
        case WHEEL:
            // In the frame of the change the rig is not on its anchor yet.
            if (lastCameraMode_ == WHEEL && OccludeRay()) cameraMode = TPS;
            break;
        case FIXED: FollowFromRoadside(); break;
        case CINEMATIC: FollowCinematically(); break;
        case TOP: FollowFromAbove(); break;
        case TRUCKTRAILER: FollowWithTrailer(); break;
    }
}

void Motra_Camera::FollowFromHood() {
    if (useOrbitInHoodCameraMode) UpdateOrbit();
    const Vec2 look = useOrbitInHoodCameraMode ? smoothedOrbit_ : Vec2();
    // The rotation is set in world space from the vehicle's, so the anchor supplies the position
    // but not the direction of view.
    Object().SetRotation(GetPlayerRotation() * FromEuler(look.y, look.x, 0));
}

void Motra_Camera::FollowFromRoadside() {
    SceneObject& roadside = Motra_FixedCamera::Instance().Object();
    roadside.SetParent(nullptr);
    // The roadside object is moved rather than the rig, which is its child and comes along.
    if (const std::optional<Vec3> clear = OccludeRay()) roadside.SetPosition(*clear);
}

void Motra_Camera::FollowCinematically() {
    Motra_CinematicCamera& cinematic = Motra_CinematicCamera::Instance();
    cinematic.Object().SetParent(nullptr);
    targetFieldOfView = cinematic.targetFOV;
    if (lastCameraMode_ == CINEMATIC && OccludeRay()) cameraMode = TPS;
}

// The rig marks the point looked at, and the pivot holds the camera back from it along the view.
// With the default values, a speed of 50 gives a pace of 0.5, which puts that point 5 m ahead and
// the size at 15. The one number serves as field of view and as orthographic size.
void Motra_Camera::FollowFromAbove() {
    const float pace = Clamp01(Vehicle().absoluteSpeed() / 100);
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
    actualCamera->orthographic = useOrthoForTopCamera;
    EaseTo(actualCamera->orthographicSize, targetFieldOfView, 3);

    const Vec3 ahead = GetPlayerPosition() + Vehicle().Object().Forward() * maximumZDistanceOffset * pace;
    const float blend = Clock::FrameTime() * 15;
    Object().SetPose(
        {Lerp(Object().Position(), ahead, blend), Slerp(Object().Rotation(), FromEuler(topCameraAngle), blend)});
    pivot->SetLocalPosition({0, 0, -topCameraDistance});
}

void Motra_Camera::FollowWithTrailer() {
    if (Motra_TrailerController* trailer = Vehicle().ConnectedTrailer()) {
        if (useOrbitInTPSCameraMode) UpdateOrbit();
        ChaseBySwinging((Vehicle().Object().Position() + trailer->CenterPosition()) / 2.f, false);
    } else {
        // The trailer may have changed distance and height, so setting the same vehicle again
        // starts a new fit where TPSAutoFocus is on.
        SetTarget(Vehicle());
        cameraMode = TPS;
    }
}

// Sweeps a sphere from the vehicle to the rig, passing over the vehicle itself and the layers
// named in the settings. On a hit it returns the contact point moved out by the sphere's radius,
// so the view ends up 0.2 m off the surface. With both ends nearly in one place there is no
// direction to cast in, and nothing is returned.
std::optional<Vec3> Motra_Camera::OccludeRay() const {
    const Vec3 from = GetPlayerPosition(), way = Object().Position() - from;
    if (!useOcclusion || Length(way) < 0.01f) return {};
    const Motra_Settings& settings = MotraSettings();
    const LayerMask seeThrough =
        LayerMask::Named({settings.MotraLayer, settings.MotraPropLayer, settings.MotraDetachablePartLayer});
    const std::optional<RayHit> hit =
        Physics::CastSphere(from, kClearance, way, Length(way),
                            {.layers = occlusionLayerMask & ~seeThrough, .ignore = &Vehicle().Object()});
    if (!hit) return {};
    return hit->point + hit->normal * kClearance;
}
