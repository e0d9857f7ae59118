/*
 * Applies tuning values to a vehicle's wheels, lamps and smoke emitters, and notes each applied
 * value in the customization record. On initialization a record that is already marked is applied;
 * otherwise the vehicle's own values are read and applied, which also marks the record. Those own
 * values must be read before any setter of Apply changes the vehicle, since Restore goes back to
 * them. Front and rear share one set of setters, told apart by the axle's end.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_CustomizationManager.h"

#include "engine/render/ParticleEmitter.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

namespace {

using Tuner = Motra_VehicleUpgrade_CustomizationManager;

constexpr float kSmokeOpacity = 0.35f;
// Travel of 0.01 or less is replaced by 0.05.
constexpr float kShortestTravel = 0.01f, kFallbackTravel = 0.05f;  // m

/// Wheel by wheel, each with its emitter for tarmac first.
std::vector<ParticleEmitter*> SlipEmitters(const Motra_Particles& particles) {
    // The order counts: the first emitter supplies the vehicle's own smoke colour.
    std::vector<ParticleEmitter*> emitters;
    for (const Motra_Particles::WheelParticles& wheel : particles.wheelParticles)
        for (const Motra_WheelSlipParticles* slip : wheel.allWheelParticles)
            if (ParticleEmitter* emitter = slip ? slip->WheelParticles() : nullptr) emitters.push_back(emitter);
    return emitters;
}

}  // namespace

// There is always a record to write to, so the setters need not check for a customizer.
Motra_CustomizationData& Tuner::customizationData() {
    Motra_Customizer* customizer = Car().Customizer();
    return customizer ? customizer->loadout.customizationData : unattached_;
}

// The members refer into the given record: writing through them changes it, and it must outlive
// the result.
Tuner::AxleValues Tuner::ValuesOf(Motra_CustomizationData& record, End end) {
    if (end == End::Front)
        return {record.cambersFront, record.suspensionTargetFront, record.suspensionDistanceFront,
                record.suspensionSpringForceFront, record.suspensionDamperFront};
    return {record.cambersRear, record.suspensionTargetRear, record.suspensionDistanceRear,
            record.suspensionSpringForceRear, record.suspensionDamperRear};
}

Routine Tuner::InitializeDelayed() {
    co_await EndOfFrame();
    // Lights and particles are not all there before the vehicle's first frame.
    if (!hasBegun_) co_await NextFrame();
    if (customizationData().initialized)
        Apply(customizationData());
    else
        Restore();
}

// The own values have to be there before the call, because the default record is copied into
// Apply's argument before Apply's own check runs.
void Tuner::Restore() {
    TakeOwnValues();
    Apply(customizationDataDefault);
}

void Tuner::TakeOwnValues() {
    // The mark is set on the first call, and later calls leave at once, so tuned values never
    // replace the vehicle's own.
    if (std::exchange(customizationDataDefault.initialized, true)) return;
    for (const End end : {End::Front, End::Rear}) {
        // The left wheel speaks for the whole axle. An axle without it keeps what the default
        // record held.
        const Motra_WheelCollider* module = AxleAt(end) ? AxleAt(end)->leftWheelCollider.Get() : nullptr;
        const Wheel* wheel = module ? module->WheelCollider() : nullptr;
        if (!wheel) continue;
        const AxleValues own = ValuesOf(customizationDataDefault, end);
        own.camber = module->camber;
        // The record counts the opposite way to the wheel: a wheel at 0.4 is stored as 0.6, and
        // SetTargetPos turns it back into 0.4.
        own.target = 1 - wheel->targetPosition;
        own.distance = wheel->suspensionDistance;
        own.spring = wheel->spring;
        own.damper = wheel->damper;
    }
    TakeOwnColors();
}

// The first headlight and the first smoke emitter stand for all; where there is none, the record's
// colour stays as it was.
void Tuner::TakeOwnColors() {
    if (const Motra_Lights* lights = Car().Lights())
        if (const auto lamps = lights->Headlights(); !lamps.empty())
            customizationDataDefault.headlightColor = lamps.front()->GetLightColor();
    if (const Motra_Particles* particles = Car().Particles())
        if (const auto emitters = SlipEmitters(*particles); !emitters.empty())
            customizationDataDefault.wheelSmokeColor = emitters.front()->startColor;
}

// The values come as a copy, so what the setters write to the record meanwhile does not touch
// those still to be applied.
void Tuner::Apply(Motra_CustomizationData values) {
    TakeOwnValues();
    // Makes the next initialization apply this record instead of restoring the vehicle's own
    // values.
    customizationData().initialized = true;
    SetHeadlightsColor(values.headlightColor);
    SetSmokeColor(values.wheelSmokeColor);
    for (const End end : {End::Front, End::Rear}) {
        const AxleValues axle = ValuesOf(values, end);
        SetCambers(end, axle.camber);
        SetTargetPos(end, axle.target);
        SetDistances(end, axle.distance);
        SetSpringForce(end, axle.spring);
        SetSpringDamper(end, axle.damper);
    }
}

void Tuner::Repair() { Motra::Repair(Car()); }

void Tuner::SetHeadlightsColor(Color color) {
    const Motra_Lights* lights = Car().Lights();
    if (!lights) return;
    for (Motra_Light* lamp : lights->Headlights()) lamp->SetLightColor(color);
    customizationData().headlightColor = color;
    Record();
}

// Until another colour is chosen, what is thrown up from grass and gravel keeps its own.
void Tuner::SetSmokeColor(Color color) {
    const Motra_Particles* particles = Car().Particles();
    if (!particles) return;
    // Alpha is left out of the comparison, because the loop below replaces it: the own colour
    // comes back from the record with an alpha of 0.35 and must still be recognised.
    const bool isOwn = color.WithAlpha(1) == customizationDataDefault.wheelSmokeColor.WithAlpha(1);
    for (ParticleEmitter* emitter : SlipEmitters(*particles)) {
        // Only the first sight of an emitter stores its colour; by a later call startColor may
        // already be tinted.
        const Color own = ownSmoke_.try_emplace(emitter, emitter->startColor).first->second;
        color.a = kSmokeOpacity;
        emitter->startColor = isOwn ? own : color;
    }
    customizationData().wheelSmokeColor = color;
    Record();
}

Motra_Axle* Tuner::AxleAt(End end) const { return end == End::Front ? Car().FrontAxle() : Car().RearAxle(); }

bool Tuner::HasBothWheels(End end) const {
    const Motra_Axle* axle = AxleAt(end);
    return axle && axle->leftWheelCollider && axle->rightWheelCollider;
}

// The member pointer picks which wheel setting is written. True says only that the axle exists,
// since missing wheels are skipped.
bool Tuner::SetOnWheels(End end, float Wheel::*setting, float value) const {
    const Motra_Axle* axle = AxleAt(end);
    if (!axle) return false;
    for (const Motra_WheelCollider* module : axle->Wheels())
        if (Wheel* wheel = module ? module->WheelCollider() : nullptr) wheel->*setting = value;
    return true;
}

// The field is meant to be part of the record, and is written before Record runs.
void Tuner::Store(float& field, float value) {
    field = value;
    Record();
}

void Tuner::SetCambers(End end, float degrees) {
    const Motra_Axle* axle = AxleAt(end);
    if (!axle) return;
    for (Motra_WheelCollider* module : axle->Wheels())
        if (module) module->camber = degrees;
    // Reached with an axle only, so the record does not take a camber that the vehicle cannot
    // have.
    Store(ValuesOf(customizationData(), end).camber, degrees);
}

void Tuner::SetTargetPos(End end, float extension) {
    // An extension of 1.4 becomes 1, so the wheel gets 0 and the record 1.
    extension = Clamp01(extension);
    if (SetOnWheels(end, &Wheel::targetPosition, 1 - extension))
        Store(ValuesOf(customizationData(), end).target, extension);
}

void Tuner::SetAllSuspensionsTargetPos(float targetPosition) {
    SetFrontSuspensionsTargetPos(targetPosition);
    SetRearSuspensionsTargetPos(targetPosition);
}

void Tuner::SetDistances(End end, float distance) {
    // The record gets the replaced value too: 0 is stored as 0.05, while 0.02 stays.
    if (distance <= kShortestTravel) distance = kFallbackTravel;
    if (SetOnWheels(end, &Wheel::suspensionDistance, distance))
        Store(ValuesOf(customizationData(), end).distance, distance);
}

void Tuner::SetSpringForce(End end, float spring) {
    // With either wheel missing, neither the other wheel nor the record is changed.
    if (HasBothWheels(end) && SetOnWheels(end, &Wheel::spring, spring))
        Store(ValuesOf(customizationData(), end).spring, spring);
}

void Tuner::SetSpringDamper(End end, float damper) {
    // Needs both wheels, as the spring does.
    if (HasBothWheels(end) && SetOnWheels(end, &Wheel::damper, damper))
        Store(ValuesOf(customizationData(), end).damper, damper);
}
