/*
 * Builds the pose of the camera that trails the vehicle. Input moves orbitX and orbitY, and
 * SmoothOrbit clamps them and eases them into smoothedOrbit_. Chase then lets ChaseByAngles or
 * ChaseBySwinging work out a rotation and a position, unless an active trailer calls for another
 * mode. Both start from TPSLastRotation_ and end in FinishChase, which stores the new rotation
 * there before it adds pitch, roll and shake, so the next frame follows on from a rotation without
 * them.
 */
#include "engine/core/Random.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kOrbitHoldTime = 2;  // s

bool IsSetUpToDrift(const Motra_CarController& vehicle) {
    return std::ranges::any_of(vehicle.AllWheelColliders(), [](const auto& wheel) { return wheel->driftMode; });
}

}  // namespace

void Motra_Camera::ReadOrbit() {
    if (!useOrbitOnlyHolding || useLookAxisToo) {
        const Vec2 look = Motra_InputManager::Instance().GetInputs()->mouseInput;
        orbitX += look.x;
        orbitY -= look.y;
    }
    SmoothOrbit();
}

// Works only in the holding mode. A delta of 10 at an orbitXSpeed of 100 adds 1 to orbitX.
void Motra_Camera::OnDrag(Vec2 delta) {
    if (!useOrbitOnlyHolding) return;
    orbitX += delta.x * orbitXSpeed / 1000;
    orbitY -= delta.y * orbitYSpeed / 1000;
    orbitResetTimer_ = kOrbitHoldTime;
    SmoothOrbit();
}

void Motra_Camera::SmoothOrbit() {
    // The target itself is clamped, not just its eased copy. Otherwise input beyond the limit
    // would pile up and have to be undone before the view turned back.
    orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
    EaseTo(smoothedOrbit_, {orbitX, orbitY}, orbitSmooth);
}

void Motra_Camera::UpdateOrbit() {
    // The swinging chase orbits in the world's angles, so it starts from where it looks now.
    const bool inWorldAngles = cameraMode == CameraMode::TRUCKTRAILER ||
                               (cameraMode == CameraMode::TPS && (tPSMode == TPSMode::TPS2 || !TPSLockY));
    // An old x of 0 marks the frame in which the orbit begins. With the camera at a yaw of 90 and
    // orbitX at 2, easing starts at 90 and heads for 92; without this it would start near 0 and
    // swing the view round.
    if (inWorldAngles && oldOrbit_.x == 0 && orbitX != 0) {
        smoothedOrbit_.x = Object().Euler().y;
        orbitX += smoothedOrbit_.x;
    }
    const Vec2 orbit(orbitX, orbitY);
    // Any change of the orbit restarts the wait, whichever input caused it.
    if (std::exchange(oldOrbit_, orbit) != orbit) orbitResetTimer_ = kOrbitHoldTime;

    orbitResetTimer_ = Approach(orbitResetTimer_, 0, Clock::FrameTime());
    // Exactly 0 matters, since the chase code takes it to mean that an axis is not orbited and may
    // follow the vehicle again. Below a speed of 10 the chosen view stays.
    if (orbitReset && Vehicle().absoluteSpeed() >= 10 && orbitResetTimer_ == 0) orbitX = orbitY = 0;
}

// In the first second of game time a vehicle in the air does not count as falling.
bool Motra_Camera::IsFalling() const { return TPSFreeFall && Clock::GameTime() > 1 && !Vehicle().IsGrounded(); }

void Motra_Camera::Chase() {
    if (useOrbitInTPSCameraMode) UpdateOrbit();
    // This only switches the mode; no chase pose is built in this call.
    if (const Motra_TrailerController* trailer = Vehicle().ConnectedTrailer(); trailer && trailer->Object().IsActive())
        cameraMode = CameraMode::TRUCKTRAILER;
    else if (tPSMode == TPSMode::TPS2)
        ChaseBySwinging(GetPlayerPosition(), IsSetUpToDrift(Vehicle()));
    else
        ChaseByAngles();
}

void Motra_Camera::ChaseByAngles() {
    const bool reversed = lookBackNow || (TPSAutoReverse && Vehicle().direction != 1);
    // Falling comes first, and its long time nearly stops the turning. Looking back takes no
    // smoothing time. Otherwise a damping of 0.8 gives 0.2.
    const float smoothTime = IsFalling() ? 11 : lookBackNow ? 0 : 1 - TPSRotationDamping;
    const Vec3 from = ToEuler(TPSLastRotation_), vehicle = Vehicle().Object().Euler();
    // Each axis keeps its own angleVelocity_ between frames, so a change of target does not make
    // the turn jerk.
    const auto follow = [&](int axis, float target, float time) {
        return SmoothAngle(from[axis], target, angleVelocity_[axis], time, Clock::FrameTime());
    };

    Vec3 angles;
    // Seen backwards, the vehicle's climb is a descent, hence the changed sign. An axis that is
    // neither locked nor orbited stays at 0.
    if (TPSLockX) angles.x = follow(0, reversed ? -vehicle.x : vehicle.x, smoothTime);
    if (useOrbitInTPSCameraMode && orbitY != 0) angles.x = smoothedOrbit_.y;
    // With TPSLockY the orbit is an offset from the vehicle's yaw, otherwise a yaw in the world.
    // The short time is enough because smoothedOrbit_ has been eased already.
    if (useOrbitInTPSCameraMode && orbitX != 0)
        angles.y = follow(1, smoothedOrbit_.x + (TPSLockY ? vehicle.y : 0), 0.025f);
    else if (TPSLockY)
        angles.y = follow(1, vehicle.y + (reversed ? 180 : 0), smoothTime);
    if (TPSLockZ) angles.z = follow(2, vehicle.z, smoothTime);
    // Leaves before FinishChase can store the rotation, as the next frame would start its
    // smoothing from a non-finite one.
    if (!IsFinite(angles)) return;

    const Quat rotation = FromEuler(angles);
    const Vec3 position = GetPlayerPosition() + GetPlayerRotation() * TPSOffset -
                          rotation * kForward * (TPSDistance + zoomScroll) + kUp * TPSHeight;
    const float slide = Clamp(LocalVelocity().x, -1, 1);
    // The slide is squared but keeps its sign, so slight slides hardly tilt the view: 0.5 counts
    // as 0.25, and -0.5 as -0.25.
    FinishChase({position, rotation}, -smoothedAcceleration_.z * Clock::StepLength() * 1000,
                slide * std::abs(slide) / 250, 360);
}

void Motra_Camera::ChaseBySwinging(Vec3 center, bool lookIntoDrift) {
    const Quat rotation = SwungRotation(lookIntoDrift);
    EaseTo(easedOffset_, IsFalling() ? Vec3() : TPSOffset, IsFalling() ? 10 : 5);
    // The camera is displaced against the acceleration. With a step of 0.02, an acceleration of
    // 0.5 along z gives a sway of -1, which also passes -6 as the pitch.
    const Vec3 sway = -smoothedAcceleration_ * Clock::StepLength() * 100.f;
    const Vec3 position =
        center + GetPlayerRotation() * (easedOffset_ + sway) - rotation * kForward * TPSDistance + kUp * TPSHeight;
    FinishChase({position, rotation}, sway.z * 6, Clamp(LocalVelocity().x, -10, 10) * 0.04f, 260);
}

Quat Motra_Camera::SwungRotation(bool lookIntoDrift) const {
    const SceneObject& vehicle = Vehicle().Object();
    // Two reversals cancel out: with TPSAutoReverse, a direction of -1 and lookBackNow together
    // look along the vehicle's nose.
    Vec3 look = vehicle.Forward() * ((TPSAutoReverse ? Vehicle().direction : 1) * (lookBackNow ? -1.f : 1.f));
    // The share of the sideways and forward motion grows with speed: half of it is added at 50,
    // all of it from 100 on.
    if (lookIntoDrift && !lookBackNow)
        look += vehicle.DirectionToWorld(Flat(LocalVelocity())) * Clamp01(Vehicle().absoluteSpeed() / 100);

    const Vec3 from = ToEuler(TPSLastRotation_), wanted = ToEuler(LookAlong(look));
    const Quat target =
        FromEuler(TPSLockX ? wanted.x : from.x, TPSLockY ? wanted.y : from.y, TPSLockZ ? vehicle.Euler().z : 0);
    // A blend of 0 holds the last rotation during a fall. Otherwise a damping of 0.8 and a frame
    // of 0.02 s cover 0.08 of the remaining turn.
    const Quat swung = Slerp(TPSLastRotation_, target, IsFalling() ? 0 : TPSRotationDamping * 5 * Clock::FrameTime());
    if (!useOrbitInTPSCameraMode || (orbitX == 0 && orbitY == 0)) return swung;

    const Vec3 angles = ToEuler(swung);
    // An orbited axis takes the orbit's angle while the other goes on following. Roll is dropped
    // in both cases.
    return FromEuler(orbitY != 0 ? smoothedOrbit_.y : angles.x, orbitX != 0 ? smoothedOrbit_.x : angles.y, 0);
}

void Motra_Camera::FinishChase(const Pose& pose, float pitch, float tilt, float speedForWidestView) {
    TPSLastRotation_ = pose.rotation;
    const float roll = TPSYaw + TPSTiltMaximum * TPSTiltMultiplier * tilt;
    Object().SetPose({pose.position, pose.rotation * FromEuler(TPSPitch + pitch, 0, roll)});
    // The order counts: Shake starts from the pose as it stands, so it has to come after the
    // occlusion has moved the camera.
    if (const std::optional<Vec3> clear = OccludeRay()) Object().SetPosition(*clear);
    if (TPSShake) Shake();

    // Lets whatever offset the pivot has been given fade back to none.
    Pose offset = pivot->LocalPose();
    EaseTo(offset.position, {}, 10);
    EaseTo(offset.rotation, {}, 10);
    pivot->SetLocalPose(offset);
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, Vehicle().absoluteSpeed() / speedForWidestView);
}

void Motra_Camera::Shake() {
    // The strength grows up to a speed of 260 and then stays at 0.1; at 130 it is 0.05.
    const float amount = Clamp01(Vehicle().absoluteSpeed() / 260) * 0.1f;
    const auto time = static_cast<float>(Clock::GameTime() * 3);
    const Vec3 noise = (Vec3(Noise(time, 0), Noise(0, time), Noise(time, time)) - 0.5f) * amount;
    const Pose pose = Object().WorldPose();
    Object().SetPose({pose.ToWorld({noise.x, noise.y, 0}), pose.rotation * FromEuler(0, 0, noise.z * 4)});
}
