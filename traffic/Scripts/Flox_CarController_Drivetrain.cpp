/*
 * Carries the pedals through engine, clutch and gearbox to the wheels. The engine's speed follows
 * the fuel while the clutch is open and the driven wheels while it is closed; the clutch and the
 * gearbox react to that speed, and the last stage turns it into motor torque. The stages pass
 * their results through the car's fields, so each works with what the others last wrote. A gear
 * change runs as a routine across frames, during which the clutch is held open.
 */
#include "engine/physics/Wheel.h"
#include "traffic/Scripts/Flox_CarController.h"

namespace {

constexpr float kSmoothTime = 0.15f;    // s, of the engine's speed and of the clutch
constexpr float kClutchSlipSpeed = 20;  // km/h
// Turns wheel rpm times radius in metres into km/h: 500 rpm on a 0.3 m wheel is about 56.5 km/h.
constexpr float kKmhPerRpmMetre = 2 * kPi * 60 / 1000;

struct WheelAverage {
    float rpm = 0, radius = 0;
};

// Magnitudes are averaged, so a car in reverse also reports a positive speed. With no usable
// driven wheel both figures stay zero instead of dividing by zero.
WheelAverage AverageOfDriven(const std::vector<Flox_CarController::Wheel>& wheels) {
    WheelAverage sum;
    int count = 0;
    for (const auto& entry : wheels) {
        const Wheel* wheel = entry.wheelCollider;
        if (!entry.isTraction || !wheel || !wheel->IsEnabled()) continue;
        sum.rpm += std::abs(wheel->Rpm());
        sum.radius += wheel->radius;
        ++count;
    }
    return count == 0 ? sum : WheelAverage{sum.rpm / count, sum.radius / count};
}

}  // namespace

void Flox_CarController::GenerateTorqueCurve() {
    if (!autoGenerateEngineRPMCurve) return;
    // Emptied first, so that a repeated call does not pile up keys. With the default figures the
    // curve runs from 100 N m at 800 rpm over 200 at 4000 to 133 at 7000.
    engineTorqueCurve = {};
    engineTorqueCurve.Add(minEngineRPM, engineTorque * 0.5f);
    engineTorqueCurve.Add(maxEngineTorqueAtRPM, engineTorque);
    engineTorqueCurve.Add(maxEngineRPM, engineTorque / 1.5f);
}

float Flox_CarController::TotalRatio() const {
    // A gear outside the list counts as a ratio of 1, so an empty list is never indexed.
    const bool inGear = currentGear >= 0 && currentGear < std::ssize(gearRatios);
    return (inGear ? gearRatios[currentGear] : 1) * differentialRatio;
}

void Flox_CarController::Engine() {
    const float dt = Clock::FrameTime();
    // Idle fuel fades out as the engine nears 1.2 times its minimum: with 800 rpm it is 0.5 at 480
    // and gone from 960 on.
    idleInput = engineRunning ? 1 - InverseLerp(0, 1.2f * minEngineRPM, currentEngineRPM) : 0;
    fuelInput = engineRunning && currentEngineRPM < maxEngineRPM ? Clamp01(throttleInput + idleInput) : 0;

    const WheelAverage driven = AverageOfDriven(wheels);
    tractionWheelRPM2EngineRPM = driven.rpm * TotalRatio() * (1 - clutchInput);
    // `clutchInput` is 1 when open. The open share lets fuel rev the engine freely, the closed
    // share pulls it towards the wheels' speed, and friction takes 15% of the maximum per second.
    wantedEngineRPMRaw += dt * clutchInput * fuelInput * maxEngineRPM;
    wantedEngineRPMRaw += dt * (1 - clutchInput) * (tractionWheelRPM2EngineRPM - wantedEngineRPMRaw) * 5;
    wantedEngineRPMRaw = Clamp(wantedEngineRPMRaw - maxEngineRPM * 0.15f * dt, 0, maxEngineRPM);
    currentEngineRPM = Smooth(currentEngineRPM, wantedEngineRPMRaw, engineVelocity_, kSmoothTime, dt);

    wheelRPM2Speed = driven.rpm * driven.radius * kKmhPerRpmMetre;
    targetWheelSpeedForCurrentGear = currentEngineRPM / TotalRatio() * driven.radius * kKmhPerRpmMetre;
}

void Flox_CarController::Clutch() {
    const float dt = Clock::FrameTime();
    if (currentEngineRPM <= engageClutchRPM || gearShiftingNow) {
        clutchInputRaw = 1;
    } else if (currentSpeed < kClutchSlipSpeed) {
        // At 10 km/h and full throttle the bite is 0.75, so the clutch heads for 0.25. Without
        // throttle it opens and does not drag the engine down.
        const float bite = Lerp(0.5f, 1, currentSpeed / kClutchSlipSpeed) * Clamp01(throttleInput);
        clutchInputRaw = Lerp(clutchInputRaw, 1 - bite, dt * 20);
    } else {
        clutchInputRaw = 0;
    }
    clutchInput = Smooth(clutchInput, clutchInputRaw, clutchVelocity_, kSmoothTime, dt);
}

void Flox_CarController::Gearbox() {
    if (!dontGearShiftTimer) lastTimeShifted = 0;
    if (gearShiftingNow || lastTimeShifted > 0.02f || gearRatios.empty()) return;

    if (currentGear >= 1 && currentEngineRPM <= gearShiftDownRPM)
        if (const int eligible = FindEligibleGear(); eligible != currentGear) ShiftToGear(eligible);
    // Taking the lower of the two speeds keeps wheels that spin on the spot from causing an
    // upshift.
    if (currentEngineRPM >= gearShiftUpRPM && std::min(wheelRPM2Speed, currentSpeed) >= FindTargetSpeed(currentGear))
        ShiftUp();
}

void Flox_CarController::ShiftUp() {
    if (currentGear < std::ssize(gearRatios) - 1) ShiftToGear(currentGear + 1);
}

Routine Flox_CarController::ShiftTo(int gear) {
    lastTimeShifted = 1;
    gearShiftingNow = true;
    // The old gear stays in force through the wait, while `gearShiftingNow` keeps the throttle off
    // and `Gearbox` from starting another shift.
    co_await Seconds(gearShiftingTime);
    gearShiftingNow = false;
    currentGear = ClampInt(gear, 0, static_cast<int>(gearRatios.size()) - 1);
}

void Flox_CarController::WheelColliders(bool driven) {
    float torque = 0;
    // Drive is cut once the wheels turn at twice the speed that the engine's rpm stands for in
    // this gear. An undriven car still steers and brakes.
    if (driven && wheelRPM2Speed * 0.5f < targetWheelSpeedForCurrentGear)
        torque = engineTorqueCurve.Evaluate(currentEngineRPM) * TotalRatio() * throttleInput * direction *
                 (1 - clutchInput) * fuelInput;

    for (const Wheel& entry : wheels) {
        ::Wheel* wheel = entry.wheelCollider;
        if (!wheel) continue;
        wheel->motorTorque = entry.isTraction ? torque : 0;
        wheel->steerAngle = entry.isSteering ? steerInput * steerAngle : 0;
        wheel->brakeTorque = entry.isBraking ? brakeInput * brakeTorque : 0;
    }
}
