/*
 * Gathers the driver's inputs and the state of the vehicle's modules into plain fields at each
 * physics step, and derives road and wheel speeds from them. Inputs come first, then engine,
 * gearbox and differentials, and the speeds last, since they combine what the others have just
 * stored. A vehicle may lack modules: the mirrored fields then keep their values, while an input
 * read from the missing module becomes 0. The averages over axles rest on one helper that leaves
 * out wheels that are missing or have come off.
 */
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using AxleList = Motra_CarController::AxleList;

constexpr int kMostAxles = 20;
/// A sum over the wheels that stays below this is noise.
constexpr float kNegligible = 0.1f;

// At least 1, so that an empty list averages to 0 instead of dividing by zero.
int AxleCount(const AxleList& axles) { return ClampInt(axles.size(), 1, kMostAxles); }

// The member pointer picks which input of the axle is averaged.
float AverageInput(const AxleList& axles, float Motra_Axle::*input) {
    float sum = 0;
    for (const Motra_Axle* axle : axles) sum += axle->*input;
    return sum / AxleCount(axles);
}

template <class Measure>
float SumOverWheels(const Motra_Axle& axle, Measure measure) {
    float sum = 0;
    // A wheel that is skipped here still counts in the divisors of the averages below, which
    // assume two wheels to an axle.
    for (Motra_WheelCollider* wheel : axle.Wheels())
        if (wheel && wheel->IsAttached()) sum += measure(*wheel);
    return sum;
}

template <class Measure>
float SumOverWheels(const AxleList& axles, Measure measure) {
    float sum = 0;
    for (const Motra_Axle* axle : axles) sum += SumOverWheels(*axle, measure);
    return sum;
}

// Needs the physics wheel to exist; SumOverWheels passes only wheels that are present and
// attached.
float RadiusOf(Motra_WheelCollider& wheel) { return wheel.WheelCollider()->radius; }

}  // namespace

void Motra_CarController::OnEnable() {
    if (HasComputerDriver())
        Motra_Events::Event_OnMotraAISpawned(*this);
    else
        Motra_Events::Event_OnMotraSpawned(*this);
    Motra_Events::OnBehaviorChanged.Subscribe(this, &Self::CheckBehavior);
    // Changes of behaviour are not heard while the vehicle is disabled, so the present one is
    // looked up here.
    CheckBehavior();
    // Clears what was mirrored before the vehicle was disabled; the next physics step fills it in
    // again.
    ResetVehicle();
}

void Motra_CarController::OnDisable() {
    if (HasComputerDriver())
        Motra_Events::Event_OnMotraAIDestroyed(*this);
    else
        Motra_Events::Event_OnMotraDestroyed(*this);
    // Pairs with the subscription in OnEnable, so that a disabled vehicle is no longer called.
    Motra_Events::OnBehaviorChanged.Unsubscribe(this);
}

bool Motra_CarController::HasComputerDriver() const {
    // A vehicle without the hub counts as driven by a player.
    const Motra_OtherAddons* hub = OtherAddonsManager();
    return hub && hub->AI.IsFilled();
}

void Motra_CarController::OnPhysicsStep() {
    TakePlayerInputs();
    TakeVehicleInputs();
    MirrorLights();
    MirrorEngine();
    MirrorGearbox();
    MirrorDifferentials();
    // Has to stay last: it reads the gear and clutch inputs, the engine speeds and the ratios that
    // the calls above store.
    MirrorSpeeds();
}

void Motra_CarController::TakePlayerInputs() {
    const Motra_Input* input = Inputs();
    // Without an input module the fields keep what was last written to them.
    if (!input) return;
    // A replay feeds its inputs through the same module, so they count even while the player has
    // no control.
    const bool obeyed = canControl || replayed;
    throttleInput_P = obeyed ? input->throttleInput : 0;
    // Without control, both brakes follow the module's settings for that case, while the other
    // inputs drop to 0.
    brakeInput_P = obeyed ? input->brakeInput : input->applyBrakeOnDisable;
    steerInput_P = obeyed ? input->steerInput : 0;
    handbrakeInput_P = obeyed ? input->handbrakeInput : input->applyHandBrakeOnDisable;
    clutchInput_P = obeyed ? input->clutchInput : 0;
    nosInput_P = obeyed ? input->nosInput : 0;
}

void Motra_CarController::TakeVehicleInputs() {
    fuelInput_V = Engine() ? Engine()->fuelInput : 0;
    // The axles copy their inputs from the _P fields in their own OnFrame, so these averages can
    // lag behind what TakePlayerInputs has just stored.
    throttleInput_V = AverageInput(PoweredAxles(), &Motra_Axle::throttleInput);
    brakeInput_V = AverageInput(BrakedAxles(), &Motra_Axle::brakeInput);
    steerInput_V = AverageInput(SteeredAxles(), &Motra_Axle::steerInput);
    handbrakeInput_V = AverageInput(HandbrakedAxles(), &Motra_Axle::handbrakeInput);
    clutchInput_V = Clutch() ? Clutch()->clutchInput : 0;
    gearInput_V = Gearbox() ? Gearbox()->gearInput : 0;
    const Motra_Nos* nos = OtherAddonsManager() ? OtherAddonsManager()->Nos() : nullptr;
    nosInput_V = nos && nos->nosInUse ? 1 : 0;
    // Without a front axle the last angle stays.
    if (const Motra_Axle* front = FrontAxle()) steerAngle = front->steerAngle;
}

void Motra_CarController::MirrorLights() {
    const Motra_Lights* lights = Lights();
    if (!lights) return;
    lowBeamLights = lights->lowBeamHeadlights;
    highBeamLights = lights->highBeamHeadlights;
    indicatorsLeftLights = lights->indicatorsLeft;
    indicatorsRightLights = lights->indicatorsRight;
    indicatorsAllLights = lights->indicatorsAll;
}

void Motra_CarController::MirrorEngine() {
    const Motra_Engine* engine = Engine();
    if (!engine) return;
    engineStarting = engine->engineStarting;
    engineRunning = engine->engineRunning;
    engineRPM = engine->engineRPM;
    minEngineRPM = engine->minEngineRPM;
    maxEngineRPM = engine->maxEngineRPM;
    producedEngineTorque = engine->producedTorqueAsNM;
}

void Motra_CarController::MirrorGearbox() {
    const Motra_Gearbox* gearbox = Gearbox();
    if (!gearbox) return;
    currentGear = gearbox->currentGear;
    currentGearRatio = gearbox->CurrentRatio();
    lastGearRatio = gearbox->LastRatio();
    shiftingNow = gearbox->shiftingNow;
    reversingNow = gearbox->IsIn(Motra_Gearbox::GearState::InReverseGear);
    NGearNow = gearbox->IsIn(Motra_Gearbox::GearState::Neutral);
    // Neutral counts as forward; -1 appears in reverse gear alone.
    direction = reversingNow ? -1 : 1;
    producedGearboxTorque = gearbox->producedTorqueAsNM;
}

void Motra_CarController::MirrorDifferentials() {
    differentialRatio = GetFinalDriveRatio();
    float torque = 0;
    // An inactive differential adds no torque.
    for (const Motra_Differential* differential : Differentials())
        if (differential->Object().IsActive()) torque += differential->producedTorqueAsNM;
    // The mean is taken over the active differentials, and their number can be 0, hence
    // SafeDivide.
    producedDifferentialTorque = SafeDivide(torque, ActiveDifferentials());
}

void Motra_CarController::MirrorSpeeds() {
    const AxleList& powered = PoweredAxles();
    const float radius = GetAverageWheelRadius(powered);
    const float rpm = GetAverageWheelRPM(powered);
    // A slip of 0.05 puts wheelRPM2Speed half way between rim speed and road speed; from 0.15 on
    // it is the rim speed alone.
    const float slip = std::abs(GetAverageWheelSlip(powered));

    // Only the part along the vehicle's own forward axis counts, so sliding sideways adds nothing:
    // 10 m/s straight ahead is 36 km/h.
    speed = Object().DirectionToLocal(Rigid().Velocity()).z * kKmhPerMps;
    // Wheels at 500 rpm, a final drive of 4 and a gear ratio of 3 give 6000 rpm with the clutch
    // engaged and the gear input at 1. A clutch input of 0.5 halves that, and a gear input of 0
    // makes it 0.
    tractionWheelRPM2EngineRPM = gearInput_V * rpm * differentialRatio * currentGearRatio * (1 - clutchInput_V);
    // The slip that every driven tyre has is taken out; wheelspin is left to show.
    wheelRPM2Speed = Lerp(RimSpeed(radius, rpm), speed, slip < 0.15f ? slip * 10 : 0);
    // Goes the other way, from engine to wheel: 6000 rpm through a gear ratio of 3 and a final
    // drive of 4 turns the wheels at 500 rpm.
    targetWheelSpeedForCurrentGear = RimSpeed(radius, SafeDivide(engineRPM, currentGearRatio * differentialRatio));
    maximumSpeed = RimSpeed(radius, SafeDivide(maxEngineRPM, lastGearRatio * differentialRatio));
}

Motra_TrailerController* Motra_CarController::ConnectedTrailer() const {
    const Motra_OtherAddons* hub = OtherAddonsManager();
    const Motra_TrailerAttacher* hitch = hub ? hub->TrailAttacher() : nullptr;
    // The hitch may still refer to a trailer that is not attached, so the trailer's own flag is
    // asked too.
    return hitch && hitch->attachedTrailer && hitch->attachedTrailer->attached ? hitch->attachedTrailer.Get() : nullptr;
}

bool Motra_CarController::IsGrounded() const {
    Motra_Axles* manager = AxleManager();
    // One axle on the ground is enough, and that axle needs only one touching wheel.
    return manager && std::ranges::any_of(manager->Axles(), [](const Motra_Axle* axle) { return axle->isGrounded; });
}

void Motra_CarController::SetEngine(bool state) {
    // Writes to the engine itself; the engineRunning field here follows when MirrorEngine next
    // runs.
    if (Motra_Engine* engine = Engine()) engine->engineRunning = state;
}

// The modules are left alone, so whatever they hold comes back with the next physics step. The
// engine's speed limits and the control flags keep their values.
void Motra_CarController::ResetVehicle() {
    currentGear = 0;
    direction = 1;
    currentGearRatio = lastGearRatio = differentialRatio = 1;
    engineRPM = speed = wheelRPM2Speed = maximumSpeed = steerAngle = 0;
    tractionWheelRPM2EngineRPM = targetWheelSpeedForCurrentGear = 0;
    producedEngineTorque = producedGearboxTorque = producedDifferentialTorque = 0;
    engineStarting = engineRunning = shiftingNow = NGearNow = reversingNow = false;
    fuelInput_V = throttleInput_V = brakeInput_V = steerInput_V = handbrakeInput_V = 0;
    clutchInput_V = gearInput_V = nosInput_V = 0;
    throttleInput_P = brakeInput_P = steerInput_P = handbrakeInput_P = clutchInput_P = nosInput_P = 0;
    lowBeamLights = highBeamLights = indicatorsLeftLights = indicatorsRightLights = indicatorsAllLights = false;
}

float Motra_CarController::GetFinalDriveRatio() const {
    const auto& differentials = Differentials();
    if (differentials.empty()) return 1;
    float sum = 0;
    for (const Motra_Differential* differential : differentials)
        if (differential->Object().IsActive()) sum += differential->finalDriveRatio;
    // Divides by all differentials, active or not: one at a ratio of 4 beside an inactive one
    // gives 2.
    return sum / differentials.size();
}

float Motra_CarController::GetAverageWheelRadius(const Motra_Axle& axle) {
    // With one of two wheels of radius 0.35 gone, the result is 0.175.
    return std::max(0.f, SumOverWheels(axle, RadiusOf) / 2);
}

float Motra_CarController::GetAverageWheelRadius(const AxleList& axles) {
    const float sum = SumOverWheels(axles, RadiusOf);
    // Two axles with wheels of radius 0.35 sum to 1.4, and 1.4 / (2 * 2) is 0.35 again.
    return sum >= kNegligible ? sum / (2 * AxleCount(axles)) : sum;
}

float Motra_CarController::GetAverageWheelRPM(const AxleList& axles) {
    // Absolute values keep wheels that turn in opposite directions from cancelling out, so the
    // result does not tell forwards from backwards.
    const float sum = SumOverWheels(axles, [](auto& wheel) { return std::abs(wheel.WheelCollider()->Rpm()); });
    return sum > kNegligible ? sum / (2 * AxleCount(axles)) : sum;
}

float Motra_CarController::GetAverageWheelSlip(const AxleList& axles) {
    const float sum = SumOverWheels(axles, [](auto& wheel) { return wheel.ForwardSlip(); });
    // The slips keep their signs, so opposite ones cancel. Four wheels at 0.02 sum to 0.08, which
    // is below the threshold and gives 0.
    return std::abs(sum) < kNegligible ? 0 : sum / (2 * AxleCount(axles));
}
