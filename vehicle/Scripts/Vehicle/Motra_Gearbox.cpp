/*
 * Chooses the gear and its state, and passes the clutch's torque on to the differentials in each
 * physics step. A shift is a timed routine: while `shiftingNow` is set the state is neutral and
 * `gearInput` is 0, so no torque gets through unless the gear is overridden. The automatic and the
 * manual commands both end in `ShiftToGear`, which refuses a second shift during the first. An
 * override skips the state update and with it the automatic.
 */
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

using enum Motra_Gearbox::GearState;

namespace {

constexpr float kFastestForReverse = 20;  // km/h
/// By the lever's position.
constexpr std::array kSelectedStates{InForwardGear, Neutral, InReverseGear, Park};

}  // namespace

void Motra_Gearbox::FileInto(Motra_CarController& car) { car.Gearbox.Set(this); }

void Motra_Gearbox::Reload() {
    // A shift that went on waiting would set its own gear after the reset. Once it is stopped it
    // can no longer clear `shiftingNow`, so the next line does.
    StopRoutines();
    shiftingNow = false;
    currentGearState.gearState = defaultGearState;
    currentGear = 0;
    lastTimeShifted = gearInput = receivedTorqueAsNM = producedTorqueAsNM = 0;
}

void Motra_Gearbox::OnFrame() { lastTimeShifted = Clamp(lastTimeShifted - Clock::FrameTime(), 0, 10); }

void Motra_Gearbox::OnPhysicsStep() {
    if (!overrideGear) UpdateGearState();
    // The ratios carry no direction, so reverse gets its sign here. In first gear 100 Nm becomes
    // 100 * 4.35 = 435, or 217.5 for each of two differentials.
    producedTorqueAsNM = receivedTorqueAsNM * CurrentRatio() * gearInput * (IsIn(InReverseGear) ? -1 : 1);
    outputEvent({.NM = SafeDivide(producedTorqueAsNM, Car().ActiveDifferentials())});
}

// Later assignments win: a running shift beats forced reverse, which beats forced neutral, which
// beats the lever. `gearInput` has to come last, as it follows from the final state.
void Motra_Gearbox::UpdateGearState() {
    GearState& state = currentGearState.gearState;
    if (transmissionType == TransmissionType::Automatic_DNRP)
        state = kSelectedStates.at(static_cast<size_t>(automaticGearSelector));
    if (transmissionType != TransmissionType::Manual) ShiftAutomatically();

    if (forceToNGear) state = Neutral;
    if (forceToRGear) state = InReverseGear;
    if (shiftingNow) state = Neutral;
    gearInput = IsIn(InForwardGear) || IsIn(InReverseGear);
}

void Motra_Gearbox::ShiftAutomatically() {
    const Motra_CarController& car = Car();
    // This also refreshes `targetSpeeds`, which the up-shift below indexes, so it has to run
    // first.
    const int eligible = FindEligibleGear();
    if (!dontShiftTimer) lastTimeShifted = 0;
    if (gearRatios.empty() || shiftingNow || lastTimeShifted > 0.02f || IsIn(InReverseGear)) return;

    // Goes straight to the eligible gear, so hard braking can skip several gears.
    if (currentGear >= 1 && car.engineRPM <= shiftDownRPM && eligible != currentGear) ShiftToGear(eligible);
    const float upShiftSpeed = targetSpeeds[NearestGear(currentGear)] * shiftThreshold;
    // The lower of wheel speed and vehicle speed counts, so spinning wheels alone do not cause an
    // up-shift. With a maximum of 240 km/h, first gear reaches 46.9 and needs 0.8 of that, about
    // 37.5.
    if (car.engineRPM >= shiftUpRPM && std::min(car.wheelRPM2Speed, car.speed) >= upShiftSpeed) ShiftUp();
}

const std::vector<float>& Motra_Gearbox::FindTargetSpeed() {
    targetSpeeds = gearRatios;
    // The last gear gets the maximum speed itself, and the others less by their ratio: second gear
    // at 2.5 gives 240 / 2.5 * 0.85 = 81.6 km/h.
    for (float& speed : targetSpeeds) speed = SafeDivide(Car().maximumSpeed, speed) * LastRatio();
    return targetSpeeds;
}

int Motra_Gearbox::FindEligibleGear() {
    FindTargetSpeed();
    // At 60 km/h first gear's 46.9 is too low and second gear's 81.6 is enough, so the result is
    // 1.
    for (int gear = 0; gear < GearCount(); ++gear)
        if (targetSpeeds[gear] > Car().speed) return gear;
    return 0;
}

std::vector<float> Motra_Gearbox::GearRPMs() const {
    const Motra_Engine* engine = CarController() ? Car().Engine() : nullptr;
    std::vector<float> rpms;
    for (float ratio : gearRatios) rpms.push_back(engine ? SafeDivide(engine->maxEngineRPM, ratio) : 0);
    return rpms;
}

bool Motra_Gearbox::SelectorAllows(SemiAutomaticDNRPGear position) const {
    // The lever restricts shifts only in the DNRP transmission. The other types pass at any
    // position.
    return transmissionType != TransmissionType::Automatic_DNRP || automaticGearSelector == position;
}

bool Motra_Gearbox::IsParked() const {
    return transmissionType == TransmissionType::Automatic_DNRP && automaticGearSelector == SemiAutomaticDNRPGear::P;
}

void Motra_Gearbox::ShiftUp() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) return;
    if (IsIn(InReverseGear))
        ShiftToGear(0);
    else if (currentGear + 1 < GearCount())
        ShiftToGear(currentGear + 1);
}

void Motra_Gearbox::ShiftDown() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) return;
    if (currentGear > 0)
        ShiftToGear(currentGear - 1);
    else
        ShiftReverse();
}

void Motra_Gearbox::ShiftReverse() {
    // A vehicle that rolls backwards has a negative speed and passes too.
    if (SelectorAllows(SemiAutomaticDNRPGear::R) && Car().speed <= kFastestForReverse) ShiftToGear(kReverse);
}

void Motra_Gearbox::ShiftToN() {
    // Takes effect at once, without the shifting time. Out of reverse, the first call gives
    // neutral and the second a forward gear.
    if (!shiftingNow) currentGearState.gearState = IsIn(Neutral) ? InForwardGear : Neutral;
}

void Motra_Gearbox::ShiftToGear(int gear) {
    if (!shiftingNow) Start(Shift(gear));
}

Routine Motra_Gearbox::Shift(int gear) {
    shiftingNow = true;
    // The old `currentGear` stays in place during the wait. Gear and state change together
    // afterwards.
    co_await Seconds(shiftingTime);
    shiftingNow = false;
    // Starts the one-second hold that `OnFrame` counts down and `ShiftAutomatically` waits for.
    lastTimeShifted = 1;
    currentGearState.gearState = gear == kReverse ? InReverseGear : InForwardGear;
    currentGear = NearestGear(gear);
}

void Motra_Gearbox::OverrideGear(int targetGear, float targetGearInput, GearState gearState) {
    currentGear = NearestGear(targetGear);
    gearInput = targetGearInput;
    currentGearState.gearState = gearState;
    overrideGear = true;
}

void Motra_Gearbox::InitGears(int totalGears) {
    static const std::vector<std::vector<float>> stock{{1},
                                                       {2, 1},
                                                       {2, 1.5f, 1},
                                                       {2.86f, 1.62f, 1, 0.72f},
                                                       {4.23f, 2.52f, 1.66f, 1.22f, 1},
                                                       {4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f},
                                                       {4.5f, 2.5f, 1.66f, 1.23f, 1, 0.9f, 0.8f},
                                                       {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f}};
    const size_t count = std::max(0, totalGears);
    // Zero or a negative number leaves the list empty, for which `RatioOf` answers 1.
    gearRatios = count >= 1 && count <= stock.size() ? stock[count - 1] : std::vector<float>(count);
}
