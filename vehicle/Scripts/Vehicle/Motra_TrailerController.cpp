/*
 * Tows a trailer through a joint whose connected body is the vehicle's, and frees it again.
 * AttachTrailer and DetachTrailer both pass through SetTowingVehicle, which changes the towing
 * state, the joint's body, the legs and the lights together and starts the cooldown. Each physics
 * step first checks that state against the joint, then sets the wheel torques and holds back the
 * yaw. Each frame runs the cooldown down and, while the trailer moves, places the wheel models and
 * steers.
 */
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"
#include "vehicle/Scripts/Others/Motra_AllUnder.h"
#include "vehicle/Scripts/Vehicle/Motra_Light.h"

#include "engine/physics/Wheel.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"

namespace {

constexpr float kCooldown = 1;         // s
constexpr float kRunawayBrake = 5000;  // N m

Motra_TrailerAttacher* HitchOf(const Motra_CarController* vehicle) {
    const Motra_OtherAddons* hub = vehicle ? vehicle->OtherAddonsManager() : nullptr;
    return hub ? hub->TrailAttacher() : nullptr;
}

}  // namespace

void Motra_TrailerController::JointRestrictions::Get(const ::Joint& joint) {
    const auto &along = joint.linearMotion, &about = joint.angularMotion;
    *this = {along[0], along[1], along[2], about[0], about[1], about[2]};
}

void Motra_TrailerController::JointRestrictions::Set(::Joint& joint) const {
    joint.linearMotion = {motionX, motionY, motionZ};
    joint.angularMotion = {angularMotionX, angularMotionY, angularMotionZ};
}

void Motra_TrailerController::ApplyDefaults() {
    Body& body = Rigid();
    body.mass = 1000;
    body.linearDamping = 0.025f;
    body.angularDamping = 0.5f;

    ::Joint& joint = Joint();
    joint.restAligned = true;
    // Set writes all six motions, so the linear ones have to be locked after it. What remains of
    // the defaults is the angular part: free about y, limited about x and z.
    jointRestrictions.Set(joint);
    joint.linearMotion.fill(JointMotion::Locked);
    joint.highAngle = {20, 0, 10};
    joint.lowAngle = -joint.highAngle;

    if (!COM) COM = &Object().AddChild("COM");
    // An attacher that is there already stays as it is, position and trigger included.
    if (attacher) return;
    attacher = &Object().AddChild("Motra_TrailerAttacher", {0, 0, 2.5f}).Add<Motra_TrailerAttacher>();
    attacher->ApplyDefaults();
}

// The bounds are measured on the first call only. The result is kept as a child, so it moves with
// the trailer.
Vec3 Motra_TrailerController::CenterPosition() {
    if (!centerPosition_)
        centerPosition_ =
            &Object().AddChild("_CenterPosition", Object().ToLocal(Motra_GetBounds::GetBoundsCenter(Object())));
    return centerPosition_->Position();
}

SceneObject& Motra_TrailerController::TrailerConnectionPoint() {
    SceneObject& point =
        *Cached(trailerConnectionPoint_, [this] { return &Object().AddChild("Motra_TrailerConnectionPoint"); });
    // A local position of exactly zero counts as not placed yet. Once the point has been moved off
    // zero, by hand or by this line, it stays put even if the attacher moves.
    if (attacher && point.LocalPosition() == Vec3()) point.SetPosition(attacher->Object().Position());
    return point;
}

void Motra_TrailerController::GetAllLights() { allLights = AllUnder<Motra_Light>(Object()); }

void Motra_TrailerController::OnFirstFrame() {
    // This must come before DetachTrailer, which sets every motion to Free. Read any later, the
    // limits would be lost and the joint would not hold the trailer when towed.
    jointRestrictions.Get(Joint());
    // DetachTrailer goes through allLights, so they have to be gathered first.
    GetAllLights();
    if (COM) Rigid().centerOfMass = Object().WorldPose().ToLocal(COM->Position());
    // This also starts the cooldown, so a trailer that begins with its triggers touching is not
    // hooked on at once.
    DetachTrailer();
}

void Motra_TrailerController::AttachTrailer(Motra_CarController& vehicle) {
    if (attached || timer > 0 || vehicle.ConnectedTrailer()) return;
    if (Motra_TrailerAttacher* hitch = HitchOf(&vehicle)) hitch->attachedTrailer = this;
    SetTowingVehicle(&vehicle);
    // Only the distance along the vehicle is kept. A coupling at (0.1, 0.4, -2.3) in the vehicle's
    // space gives the anchor (0, 0, -2.3), which lies on its centre line.
    Joint().connectedAnchor = kForward * vehicle.Object().ToLocal(TrailerConnectionPoint().Position()).z;
    // The joint has its body and its anchor by now, so the motions are restricted around the right
    // point.
    jointRestrictions.Set(Joint());
    Rigid().kinematic = false;
}

void Motra_TrailerController::DetachTrailer() {
    // The hitch is found through carController, so it has to be cleared before SetTowingVehicle
    // forgets the vehicle.
    if (Motra_TrailerAttacher* hitch = HitchOf(carController)) hitch->attachedTrailer = nullptr;
    SetTowingVehicle(nullptr);
    JointRestrictions::Reset(Joint());
}

// Takes null to unhitch. Joint motions are left to the callers, as they differ between hitching
// and unhitching.
void Motra_TrailerController::SetTowingVehicle(Motra_CarController* vehicle) {
    carController = vehicle;
    attached = vehicle != nullptr;
    timer = kCooldown;
    Joint().connectedBody = vehicle ? &vehicle->Rigid() : nullptr;
    if (legs) legs->SetActive(!attached);
    for (Motra_Light* light : allLights)
        if (light) light->SetCarController(vehicle);
}

void Motra_TrailerController::OnFrame() {
    // The lengths are squared, so 0.01 stands for 0.1 m/s and 0.1 rad/s. Both have to be lower.
    isSleeping = LengthSquared(Rigid().Velocity()) < 0.01f && LengthSquared(Rigid().AngularVelocity()) < 0.01f;
    // Clamp01 serves as the countdown's floor because kCooldown is 1. A longer cooldown would be
    // cut to 1 in the first frame.
    timer = Clamp01(timer - Clock::FrameTime());
    if (isSleeping) return;
    PlaceWheelModels();
    SteerWheels();
}

void Motra_TrailerController::PlaceWheelModels() {
    for (const TrailerWheel& wheel : trailerWheels)
        if (wheel.wheelCollider && wheel.wheelModel) wheel.wheelModel->SetPose(wheel.wheelCollider->HubPose());
}

// Averages the sideways slip of the steering wheels and adds it to each one's angle, so the angle
// builds up over the frames until the slip is gone or maxSteerAngle is reached. Slips of 0.2 and
// 0.4 add 0.3 degrees in a frame.
void Motra_TrailerController::SteerWheels() {
    float slip = 0;
    int count = 0;
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.steering || !wheel.wheelCollider) continue;
        slip += wheel.wheelCollider->Hit().sidewaysSlip;
        ++count;
    }
    // The slip counts the other way unless the trailer is rolling forwards.
    if (Dot(Rigid().Velocity(), Object().Forward()) <= 0) slip = -slip;

    for (TrailerWheel& wheel : trailerWheels) {
        // This is the same test as in the first loop, so count is at least 1 wherever it divides.
        if (!wheel.steering || !wheel.wheelCollider) continue;
        SceneObject& mount = wheel.wheelCollider->Object();
        // Recorded once, before the first shift. The shifts below start from it and so do not add
        // up. At 10 degrees a wheel with positive x moves by (-0.1, 0, -0.15) and its partner by
        // (-0.1, 0, 0.15).
        if (!wheel.localPosition) wheel.localPosition = mount.LocalPosition();
        float& angle = wheel.wheelCollider->steerAngle;
        angle = Clamp(angle + slip / count, -wheel.maxSteerAngle, wheel.maxSteerAngle);
        // The axle turns as a whole: the outer wheel moves forwards.
        mount.SetLocalPosition(*wheel.localPosition - angle * Vec3(0.01f, 0, 0.015f * Sign(wheel.localPosition->x)));
    }
}

void Motra_TrailerController::OnPhysicsStep() {
    // With its vehicle gone the joint would hold on to the world's origin.
    if (attached && !carController) DetachTrailer();
    // The joint has the last word: if its connected body has gone, the trailer counts as unhitched
    // even while carController is still set.
    attached = Joint().connectedBody != nullptr;
    if (!carController) return;
    SetWheelTorques();
    LimitYaw();
}

void Motra_TrailerController::SetWheelTorques() {
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelCollider) continue;
        // Too little to drive, but it keeps the trailer awake.
        wheel.wheelCollider->motorTorque = attached ? carController->throttleInput_V : 0;
        // A vehicle is known whenever this runs, so the brake comes on when the joint has lost its
        // body but carController remains.
        wheel.wheelCollider->brakeTorque = attached ? 0 : kRunawayBrake;
    }
}

void Motra_TrailerController::LimitYaw() {
    // In the vehicle's space the trailer's forward gives the angle between the two directly: 0 in
    // line, positive to the right.
    const Vec3 heading = carController->Object().DirectionToLocal(Object().Forward());
    const float angle = std::atan2(heading.x, heading.z) * kRadToDeg;
    const float excess = std::abs(angle) - maxAngle;
    if (excess <= 0) return;
    // The push grows with the excess. With maxAngle 90, an angle of 100 gives an excess of 10 and
    // a push of -50 about the trailer's up axis.
    Rigid().AddLocalTorque(kUp * (-5 * excess * Sign(angle)), Push::Acceleration);
    // Takes 5% off the spin in each step past the limit, so the push does not set the trailer
    // swinging.
    Rigid().SetAngularVelocity(Rigid().AngularVelocity() * 0.95f);
}
