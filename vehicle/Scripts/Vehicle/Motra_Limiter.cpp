/*
 * Compares the vehicle's speed with the limit for its current gear in each physics step, sets
 * `limitingNow` from the result and, if allowed, brakes the body.
 */
#include "vehicle/Scripts/Vehicle/Motra_Limiter.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

void Motra_Limiter::ApplyDefaults() {
    if (const Motra_Gearbox* gearbox = CarController() ? Car().Gearbox() : nullptr) {
        // An entry of -1 means no limit.
        limitSpeedAtGear.assign(gearbox->gearRatios.size(), -1);
        return;
    }
    Log::Error("No Motra_Gearbox found on this vehicle. Motra_Limiter requires a gearbox to limit speed by gear.");
    SetEnabled(false);
}

void Motra_Limiter::OnPhysicsStep() {
    Motra_Gearbox* gearbox = Car().Gearbox();
    if (!gearbox) return;
    if (autoSet) limitSpeedAtGear = gearbox->FindTargetSpeed();

    const auto gear = static_cast<size_t>(gearbox->currentGear);
    // A gear outside the list has no limit. A negative gear becomes a huge index in the cast and
    // ends up here too.
    const float limit = gear < limitSpeedAtGear.size() ? limitSpeedAtGear[gear] : 0;
    limitingNow = limit > 0 && Car().absoluteSpeed() > limit;
    if (limitingNow && applyDownhillForce) ApplyDownhillForce(limit);
}

void Motra_Limiter::ApplyDownhillForce(float limit) {
    Body& body = Car().Rigid();
    // With a limit of 0 or more, passing this test means the body is moving, so there is a
    // direction to normalize.
    if (Length(body.Velocity()) * kKmhPerMps > limit)
        body.AddForce(-Normalized(body.Velocity()) * downhillForceStrength, Push::Acceleration);
}
