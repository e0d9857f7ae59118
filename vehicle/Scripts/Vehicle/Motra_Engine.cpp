/*
 * Simulates engine speed, heat, boost and torque. Each frame meters the fuel from throttle, idle
 * control and limiters; each physics step uses it to move `wantedEngineRPMRaw`, which `engineRPM`
 * follows smoothly, and then works out the torque and sends it on through `outputEvent`. The
 * wheels act back on the wanted speed through the clutch. While the speed is overridden, fuel and
 * speed are left alone but the torque is still produced.
 */
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Limiter.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// From this clutch input on the engine counts as separated from the wheels, for its speed as well
// as for the wheel feedback.
constexpr float kDeclutched = 0.9f;
constexpr float kHottest = 150;  // °C

// The signs are kept, so wheels that turn in opposite directions cancel out.
float MeanSignedRpm(const Motra_CarController::AxleList& axles) {
    float sum = 0, count = 0;
    for (const Motra_Axle* axle : axles)
        for (Motra_WheelCollider* wheel : axle->Wheels()) {
            if (!wheel || !wheel->WheelCollider()) continue;
            sum += wheel->WheelCollider()->Rpm();
            ++count;
        }
    return SafeDivide(sum, count);
}

}  // namespace

void Motra_Engine::FileInto(Motra_CarController& car) { car.Engine.Set(this); }

void Motra_Engine::OnCreate() {
    Base::OnCreate();
    UpdateMaximumSpeed();
}

void Motra_Engine::OnFirstFrame() {
    // `UpdateLoad` rewrites the rate in every step, so it needs this untouched base, or the
    // factors would pile up.
    if (enableDynamicAcceleration) baseEngineAccelerationRate_ = engineAccelerationRate;
    CheckAndCreateNMCurve();
}

// The values are shares of `maximumTorqueAsNM`. Whatever curve was set before is replaced.
void Motra_Engine::CheckAndCreateNMCurve() {
    if (!autoCreateNMCurve) return;
    NMCurve = {};
    NMCurve.Add(minEngineRPM, 0.7f);
    NMCurve.Add(peakRPM, 1);
    NMCurve.Add(maxEngineRPM, 0.85f);
}

void Motra_Engine::Reload() {
    engineStarting = cutFuel = false;
    // A running engine restarts at its idle speed, and both speeds agree so that the smoothing has
    // nothing to catch up.
    engineRPM = wantedEngineRPMRaw = engineRunning ? minEngineRPM : 0;
    engineVelocity_ = revLimiterTimer_ = 0;
    fuelInput = idleInput = producedTorqueAsNM = engineLoad = knockFactor = 0;
    multiplier = 1;
    if (turboCharged) {
        turboChargePsi = 0;
        turboBlowOut = false;
    }
    if (simulateEngineTemperature) engineTemperature = ambientTemperature + 20;
}

void Motra_Engine::StartEngine() {
    // A second call during the one second of starting must not launch another starter.
    if (!engineRunning && !engineStarting) Start(Starter());
}

Routine Motra_Engine::Starter() {
    engineStarting = true;
    co_await Seconds(1);
    engineRunning = true;
    engineStarting = false;
}

void Motra_Engine::OverrideRPM(float targetRPM) {
    // Setting both keeps the speed from jumping back to an old wanted value once the override
    // ends.
    engineRPM = wantedEngineRPMRaw = targetRPM;
    overrideEngineRPM = true;
}

void Motra_Engine::OnFrame() {
    if (!overrideEngineRPM) MeterFuel();
    if (maximumSpeed != maximumSpeed_Old_) UpdateMaximumSpeed();
}

void Motra_Engine::MeterFuel() {
    const float idleLow = 0.9f * minEngineRPM, idleHigh = 1.1f * minEngineRPM;
    // Idle control fades out around the idle speed: with a minimum of 800 rpm it is full up to
    // 720, half at 800 and gone at 880.
    idleInput = engineRPM <= idleHigh ? 1 - InverseLerp(idleLow, idleHigh, wantedEngineRPMRaw) : 0;
    fuelInput = Clamp01(Car().throttleInput_P + idleInput);
    // The limiters run after the fuel is set, because they take it away again.
    LimitRevs();
    ObeySpeedLimiter();
    if (!engineRunning) fuelInput = idleInput = 0;
}

void Motra_Engine::LimitRevs() {
    // Cutting starts 100 rpm below the maximum, so at 6900 for a maximum of 7000.
    if (!engineRevLimiter || engineRPM < maxEngineRPM - 100) {
        cutFuel = false;
        revLimiterTimer_ = 0;
        return;
    }
    revLimiterTimer_ += Clock::FrameTime();
    // The fuel is off for the first 30 % of each cycle: at a frequency of 10 that is 0.03 s in
    // every 0.1 s.
    cutFuel = Wrap(revLimiterTimer_ * revLimiterCutFrequency, 1) < 0.3f;
    if (!cutFuel) return;
    if (fuelInput >= 0.5f) wantedEngineRPMRaw -= 20000 * Clock::FrameTime();
    fuelInput = 0;
}

void Motra_Engine::ObeySpeedLimiter() {
    const Motra_OtherAddons* hub = Car().OtherAddonsManager();
    const Motra_Limiter* limiter = hub ? hub->Limiter() : nullptr;
    if (!limiter || !limiter->limitingNow) return;
    // Has to come after `LimitRevs`, which clears the flag at lower revs.
    cutFuel = true;
    fuelInput = 0;
}

// The torque comes after speed, boost and temperature, so that it uses the values of this step.
void Motra_Engine::OnPhysicsStep() {
    if (!overrideEngineRPM) UpdateEngineSpeed();
    UpdateTurbo();
    if (simulateEngineTemperature) UpdateTemperature();
    ProduceTorque();
    BrakeOverspeedingWheels();
    outputEvent({.NM = producedTorqueAsNM});
}

float Motra_Engine::ClutchInput() const {
    const Motra_Clutch* clutch = Car().Clutch();
    return clutch ? clutch->clutchInput : 0;
}

void Motra_Engine::UpdateEngineSpeed() {
    // Reads the load before `UpdateLoad` renews it, so it is that of the previous step. High revs
    // and load cut the inertia by up to a quarter, which makes the engine answer faster.
    const float sensitiveEngineInertia = engineInertia * (1 - 0.25f * Clamp01(RevShare() * 0.7f + engineLoad * 0.3f));
    UpdateLoad();
    UpdateKnock();
    UpdateWantedSpeed();
    wantedEngineRPMRaw = Clamp(wantedEngineRPMRaw, 0, maxEngineRPM + 100);
    engineRPM =
        Smooth(engineRPM, wantedEngineRPMRaw, engineVelocity_, 0.35f * sensitiveEngineInertia, Clock::FrameTime());
}

void Motra_Engine::UpdateLoad() {
    // A fully engaged clutch adds 0.3 to the load, an input of 0.25 adds 0.225, and from 0.5 on
    // nothing is added.
    const float drag = Car().Clutch() && ClutchInput() < 0.5f ? (1 - ClutchInput()) * 0.3f : 0;
    engineLoad = Clamp01(Car().throttleInput_P + drag);
    // Without load the engine revs up at 1.2 times the base rate, at full load at 0.7 times.
    if (enableDynamicAcceleration) engineAccelerationRate = (1.2f - 0.5f * engineLoad) * baseEngineAccelerationRate_;
}

void Motra_Engine::UpdateKnock() {
    knockFactor = 0;
    if (!enableKnockDetection) return;
    // Full up to 30 % of the maximum speed and gone from 60 % on, so only a loaded engine at low
    // revs knocks from this.
    const float lugging = 1 - InverseLerp(0.3f * maxEngineRPM, 0.6f * maxEngineRPM, engineRPM);
    // The first 10 degrees above the optimum are free. At 30 above, heat alone gives (30 - 10) /
    // 40 = 0.5.
    const float overheating = simulateEngineTemperature ? engineTemperature - optimalTemperature - 10 : 0;
    knockFactor = Clamp01(lugging * engineLoad * 0.8f + std::max(0.f, overheating) / 40);
}

void Motra_Engine::UpdateWantedSpeed() {
    const float dt = Clock::FrameTime();
    const float friction = (engineFriction + RevShare() * 0.3f) * TemperatureFactor(1.5f, 1.3f, 20);
    const float rise = fuelInput * engineAccelerationRate * 1000, fall = friction * engineDecelerationRate * 1000;

    if (!engineRunning) {
        // Falls without friction or wheels; the caller stops it at 0.
        wantedEngineRPMRaw -= 5000 * dt;
    } else if (ClutchInput() >= kDeclutched) {
        const float pumping = fuelInput <= 0.1f ? RevShare() * 200 : 0;
        // Free of the wheels, the engine gains and loses speed far faster than under load. Pumping
        // brakes it further when there is hardly any fuel.
        wantedEngineRPMRaw += (8.5f * rise - 7.2f * fall - pumping) * dt;
    } else {
        wantedEngineRPMRaw += (rise - fall) * dt;
        CoupleToWheels();
    }
}

void Motra_Engine::CoupleToWheels() {
    const Motra_CarController& car = Car();
    const Motra_Gearbox* gearbox = car.Gearbox();
    // Out of gear the engine is free. During a shift it is not, or the revs would hang.
    if (gearbox && gearbox->gearInput == 0 && !gearbox->shiftingNow) return;
    const auto& powered = car.PoweredAxles();
    const float gearRatio = gearbox ? gearbox->CurrentRatio() : 1;
    // Wheels at 500 rpm with a gear ratio of 2 and a final drive of 3.73 ask for 3730 rpm.
    const float drivenRpm = std::abs(MeanSignedRpm(powered) * gearRatio * car.GetFinalDriveRatio());
    const float wheelspin = Clamp01(2 * Square(car.GetAverageWheelSlip(powered) * car.throttleInput_V));
    // Standing wheels do not drag the engine down, so it can idle in gear.
    if (drivenRpm == 0) return;
    // Wheelspin loosens the tie: the last factor is 2.7 with full grip and 1 at full spin. A half
    // pressed clutch halves the whole rate.
    EaseTo(wantedEngineRPMRaw, drivenRpm, (1 - ClutchInput()) * engineCouplingToWheelsRate * (2.7f - 1.7f * wheelspin));
}

void Motra_Engine::UpdateTurbo() {
    // Stored before the early return, so that the value is up to date whenever the turbo comes
    // back.
    const float lastFuel = std::exchange(lastFuelInput_, fuelInput);
    if (!engineRunning || !turboCharged) {
        turboBlowOut = false;
        turboChargePsi = Approach(turboChargePsi, 0, 10 * Clock::FrameTime());
        return;
    }
    // Starts at 1.5 times the idle speed and is complete at 80 % of the maximum. Half way it is
    // only 0.5 ^ 1.5, about 0.35, so the boost lags at low revs.
    const float spool = std::pow(InverseLerp(1.5f * minEngineRPM, 0.8f * maxEngineRPM, engineRPM), 1.5f);
    turboChargePsi =
        Approach(turboChargePsi, spool * maxTurboChargePsi * fuelInput, Clock::FrameTime() * Lerp(10, 20, fuelInput));
    // True only in the step in which the fuel drops through the threshold with enough pressure
    // left.
    turboBlowOut =
        lastFuel >= throttleLiftThreshold && fuelInput < throttleLiftThreshold && turboChargePsi > turboBlowOffMinPsi;
}

void Motra_Engine::UpdateTemperature() {
    // Aims at 65 degrees above ambient without load and 95 at full load, and at ambient once the
    // engine is off.
    const float target = ambientTemperature + (engineRunning ? 65 + engineLoad * 30 : 0);
    const float step = (engineRunning ? 2 : 5) * Clock::FrameTime();
    engineTemperature = Clamp(Approach(engineTemperature, target, step), ambientTemperature, kHottest);
}

// Gives 1 between the optimum and the optimum plus the margin, the `cold` value at ambient
// temperature and the `hot` one at `kHottest`, blending in between. With a `cold` of 1.5, half way
// up to the optimum gives 1.25.
float Motra_Engine::TemperatureFactor(float cold, float hot, float margin) const {
    if (!simulateEngineTemperature) return 1;
    if (engineTemperature < optimalTemperature)
        return Lerp(cold, 1, InverseLerp(ambientTemperature, optimalTemperature, engineTemperature));
    const float tooHot = optimalTemperature + margin;
    return engineTemperature > tooHot ? Lerp(1, hot, InverseLerp(tooHot, kHottest, engineTemperature)) : 1;
}

void Motra_Engine::ProduceTorque() {
    const bool onCam = enableVVT && engineRPM >= vvtOptimalRange.x && engineRPM <= vvtOptimalRange.y;
    const float boost = turboCharged ? SafeDivide(turboChargePsi, maxTurboChargePsi) : 0;

    // The multiplier lasts for one step and falls back to 1, so whoever wants it to last must set
    // it again each time.
    float share = NMCurve.Evaluate(engineRPM) * fuelInput * std::exchange(multiplier, 1);
    share *= TemperatureFactor(0.85f, 0.7f, 15);
    share *= onCam ? vvtTorqueMultiplier : 1;
    share *= 1 - 0.3f * knockFactor;
    // At half boost a coefficient of 1.6 raises the torque by 30 %.
    share *= 1 + boost * (turboChargerCoEfficient - 1);
    // However the factors combine, the torque stays within 1.8 times the maximum.
    producedTorqueAsNM = engineRunning ? Clamp(share, -1.8f, 1.8f) * maximumTorqueAsNM : 0;
}

void Motra_Engine::BrakeOverspeedingWheels() {
    const Motra_CarController& car = Car();
    const float target = car.targetWheelSpeedForCurrentGear;
    if (!car.Gearbox() || !car.Clutch() || ClutchInput() >= kDeclutched || car.Gearbox()->gearInput <= 0) return;
    // A target of 0 would be divided by below.
    if (target <= 0) return;

    for (const Motra_Axle* axle : car.PoweredAxles())
        for (Motra_WheelCollider* wheel : axle->Wheels()) {
            if (!wheel) continue;
            // Begins at 1.1 times the target speed of the gear and is full at 1.8 times. Feedback
            // below 0.05 is not worth passing on.
            const float feedback = Ease(InverseLerp(1.1f, 1.8f, std::abs(wheel->wheelRPM2Speed) / target));
            if (feedback >= 0.05f) wheel->AddNegativeFeedback(feedback);
        }
}
