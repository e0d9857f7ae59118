/*
 * Gathers the torques, brakes and cuts that other parts ask of a wheel during a step and passes
 * them to the physical wheel in OnPhysicsStep. Motor, brake and cut requests are cleared once
 * used, so they have to be made again for each step, before this wheel's turn. Speed is measured
 * ahead of the torques because the limits depend on it. The ground found after that decides grip,
 * skidmarks and sound.
 */
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

namespace {

constexpr float SPEED_THRESHOLD_CHECK = 0.01f;  // rpm
constexpr float MIN_TORQUE_THRESHOLD = 5;       // N m
// Leaves 2% above a gear's target speed before the drive is cut.
constexpr float GEAR_SPEED_TOLERANCE = 1.02f;
// A body of 1500 kg gives wheels of 60 kg.
constexpr float WHEEL_MASS_DIVIDER = 25;
constexpr float WHEEL_FORCE_APP_POINT_DISTANCE = 0.1f, WHEEL_SUSPENSION_DISTANCE = 0.2f;  // m
constexpr float WHEEL_SPRING_VALUE = 50000, WHEEL_DAMPER_VALUE = 3500;
constexpr float FORWARD_FRICTION_EXTREMUM_SLIP = 0.4f, SIDEWAYS_FRICTION_EXTREMUM_SLIP = 0.35f;
constexpr float AUDIO_SOURCE_CREATION_DELAY = 0.02f;  // s
constexpr float kFastestAgainstDrive = 50;            // km/h

// Each call goes 15% of the way to the raw value: from 0 towards 100 it gives 15, then 27.75. The
// speed of the smoothing therefore depends on how often it is called.
float Filter(float& filtered, float raw) { return filtered = Lerp(filtered, raw, 0.15f); }

}  // namespace

void Motra_WheelCollider::OnCreate() {
    Base::OnCreate();
    if (!wheelModel) {
        Log::Error("Wheel model is not selected for {}. Disabling this wheelcollider.", Object().name);
        SetEnabled(false);
        // Leaves before the layer is set, since the component is now disabled.
        return;
    }
    Object().SetLayer(Layers::Named(MotraSettings().MotraWheelColliderLayer));
}

void Motra_WheelCollider::OnFirstFrame() {
    Wheel* wheel = WheelCollider();
    if (!wheel || !wheelModel) return;
    if (MotraSettings().useFixedWheelColliders) {
        TakeMassFromBody();
        wheel->subStepSpeed = 1000;
        wheel->subStepsBelow = 10;
        wheel->subStepsAbove = 8;
    }
    // The _Def copies keep the wheel's curves as they were set up, while the others are changed in
    // use.
    forwardFrictionCurve = forwardFrictionCurve_Def = wheel->forwardFriction;
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = wheel->sidewaysFriction;
    CreatePivot();
    Motra_SkidmarksManager::Instance();  // now, and not in the middle of the first skid
    After(AUDIO_SOURCE_CREATION_DELAY, [this] { CreateAudioSource(); });
}

void Motra_WheelCollider::TakeMassFromBody() {
    if (const auto* body = Object().GetInParents<Body>(Search::InactiveToo))
        WheelCollider()->mass = body->mass / WHEEL_MASS_DIVIDER;
}

void Motra_WheelCollider::ApplyDefaults() {
    Wheel* wheel = WheelCollider();
    if (!wheel) return;
    if (MotraSettings().useFixedWheelColliders) TakeMassFromBody();
    wheel->forceHeight = WHEEL_FORCE_APP_POINT_DISTANCE;
    wheel->suspensionDistance = WHEEL_SUSPENSION_DISTANCE;
    wheel->spring = WHEEL_SPRING_VALUE;
    wheel->damper = WHEEL_DAMPER_VALUE;
    wheel->forwardFriction.extremumSlip = FORWARD_FRICTION_EXTREMUM_SLIP;
    wheel->sidewaysFriction.extremumSlip = SIDEWAYS_FRICTION_EXTREMUM_SLIP;
}

void Motra_WheelCollider::Reload() {
    motorTorque = brakeTorque = handbrakeInput = negativeFeedbackIntensity = 0;
    cutTractionESP = cutTractionTCS = cutBrakeABS = 0;
    // With the old load at 0, the first bumpForce after a reload is the whole load.
    wheelRotation = bumpForce = oldForce_ = 0;
    lastSkidmark = -1;
    // While the tyre is flat, defRadius holds the radius it had when inflated, so it must survive
    // a reload.
    if (!deflated) defRadius = -1;
    if (skidAudioSource_) {
        skidAudioSource_->volume = 0;
        skidAudioSource_->pitch = 1;
    }
}

Wheel* Motra_WheelCollider::WheelCollider() const {
    return Cached(wheelCollider_, [this] { return Object().Get<Wheel>(); });
}

// Calling WheelCollider() also fills wheelCollider_. Methods that use the field directly rely on
// this check, or on a call of their own, having come first.
bool Motra_WheelCollider::IsAttached() const { return WheelCollider() && wheelCollider_->IsEnabled(); }

const GroundHit* Motra_WheelCollider::CurrentHit() const {
    return IsAttached() && wheelCollider_->IsGrounded() ? &wheelCollider_->Hit() : nullptr;
}

float Motra_WheelCollider::WheelRPM() {
    if (!WheelCollider()) return 0;
    return wheelCollider_->IsGrounded() ? Filter(filteredRpm_, wheelCollider_->Rpm()) : filteredRpm_;
}

float Motra_WheelCollider::ForwardSlip() { return Filter(filteredForwardSlip_, isGrounded ? wheelHit.forwardSlip : 0); }

float Motra_WheelCollider::SidewaysSlip() {
    return Filter(filteredSidewaysSlip_, isGrounded ? wheelHit.sidewaysSlip : 0);
}

void Motra_WheelCollider::AddMotorTorque(float torque) {
    if (IsAttached()) motorTorque += torque;
}

void Motra_WheelCollider::AddBrakeTorque(float torque) {
    if (IsAttached()) brakeTorque += torque;
}

void Motra_WheelCollider::AddHandbrakeTorque(float torque) {
    // Each call adds at most 1: a torque of 2500 counts as 1 here, yet goes into the brake torque
    // in full.
    if (IsAttached()) handbrakeInput += Clamp01(torque / 1000);
    AddBrakeTorque(torque);
}

void Motra_WheelCollider::AddNegativeFeedback(float value) {
    // Feedback adds up over the step but stops at 1, which the blend in ApplyMotorTorque needs.
    if (IsAttached()) negativeFeedbackIntensity = Clamp01(negativeFeedbackIntensity + value);
}

void Motra_WheelCollider::CutTractionESP(float cut) {
    // A cut replaces the one before, unlike the torques, which add up. The last caller in a step
    // wins.
    if (IsAttached()) cutTractionESP = cut;
}

void Motra_WheelCollider::CutTractionTCS(float cut) {
    if (IsAttached()) cutTractionTCS = cut;
}

void Motra_WheelCollider::CutBrakeABS(float cut) {
    if (IsAttached()) cutBrakeABS = cut;
}

void Motra_WheelCollider::ApplySteering(float steeringAngle) {
    if (!IsAttached()) return;
    // Both wheels aim square to the same centre, which lies wheelbase / tangent to the right.
    const float tangent = std::tan(steeringAngle * kDegToRad);
    // With a wheelbase of 2.55, a track of 1.5 and an angle of 30 degrees, the right wheel turns
    // about 34.8 degrees and the left about 26.3.
    const float toTheLeft = IsLeft() ? trackWidth / 2 : -trackWidth / 2;
    wheelCollider_->steerAngle =
        std::atan(SafeDivide(wheelbase * tangent, wheelbase + toTheLeft * tangent)) * kRadToDeg;
}

void Motra_WheelCollider::OnPhysicsStep() {
    if (!IsAttached()) return;
    MeasureSpeed();
    ApplyMotorTorque();
    ApplyBrakeTorque();
    FindGround();

    // May be null, for which the skidmark and the sound are left out.
    const Ground* ground = MotraGroundMaterials().At(groundIndex);
    UpdateFrictions(ground);
    if (ground && drawSkid) LaySkidmark(*ground);
    UpdateTemperature();
    if (ground && skidAudioSource_) PlaySkidSound(*ground);
    // The exchange stores the new load and returns the previous one: going from 3000 to 3400 gives
    // 400.
    bumpForce = wheelHit.load - std::exchange(oldForce_, wheelHit.load);
}

void Motra_WheelCollider::MeasureSpeed() {
    // WheelRPM is read twice on purpose of the test and the value, and on the ground each read
    // advances the smoothing. Adding or removing a read changes how fast the speed follows.
    wheelRPM2Speed = std::abs(WheelRPM()) > SPEED_THRESHOLD_CHECK ? RimSpeed(wheelCollider_->radius, WheelRPM()) : 0;
}

void Motra_WheelCollider::ApplyMotorTorque() {
    const float asked = TorqueAfterCuts();
    // Past a speed limit, or for requests under 1 N m, nothing drives the wheel. The asked torque
    // is kept, as the feedback below is based on it.
    const float driving = IsOverTorque() || std::abs(asked) < 1 ? 0 : asked;
    // A wheel that turns at more than 50 km/h against the requested direction gets no motor torque
    // at all.
    const bool turnsAgainstDrive = wheelRPM2Speed * Sign(motorTorque) < -kFastestAgainstDrive;
    // Feedback blends from the drive to half the torque in reverse. For 400 asked and a feedback
    // of 0.5 the wheel gets 100, or -100 when the drive is cut off.
    wheelCollider_->motorTorque = turnsAgainstDrive ? 0 : Lerp(driving, -asked / 2, negativeFeedbackIntensity);
    motorTorque = cutTractionESP = cutTractionTCS = negativeFeedbackIntensity = 0;
}

float Motra_WheelCollider::TorqueAfterCuts() {
    float torque = motorTorque;
    // The ESP cut applies to forward torque only and grows with the sideways slip.
    if (torque >= 0 && cutTractionESP != 0) torque *= 1 - Clamp01(std::abs(SidewaysSlip()) * cutTractionESP);
    // Traction control acts only on a wheel spinning the way it is driven. A forward slip of 0.4
    // with a cut of 0.5 takes off 20%, so 400 becomes 320.
    if (cutTractionTCS != 0 && std::abs(ForwardSlip()) > 0.05f && Sign(WheelRPM()) == Sign(motorTorque))
        torque *= 1 - Clamp01(std::abs(ForwardSlip()) * cutTractionTCS);
    return torque;
}

bool Motra_WheelCollider::IsOverTorque() const {
    const Motra_CarController* car = CarController();
    // True means no drive, so a missing car or a stopped engine counts as over the limit.
    if (!car || !car->engineRunning || car->absoluteSpeed() > car->maximumSpeed) return true;
    Motra_Gearbox* gearbox = car->Gearbox();
    if (!gearbox) return false;
    const std::vector<float>& targets = gearbox->FindTargetSpeed();
    const auto gear = static_cast<size_t>(gearbox->currentGear);
    // A target of 60 cuts the drive above 61.2. A gear outside the list has no limit of its own,
    // and a negative one becomes a huge index and falls under this too.
    return gear < targets.size() && std::abs(wheelRPM2Speed) > targets[gear] * GEAR_SPEED_TOLERANCE;
}

void Motra_WheelCollider::ApplyBrakeTorque() {
    // A cut of 0.3 leaves 700 of 1000 N m. What remains below 5 N m is dropped, so the wheel rolls
    // freely.
    const float torque = brakeTorque * (1 - Clamp01(cutBrakeABS));
    wheelCollider_->brakeTorque = torque < MIN_TORQUE_THRESHOLD ? 0 : torque;
    brakeTorque = cutBrakeABS = 0;
}
