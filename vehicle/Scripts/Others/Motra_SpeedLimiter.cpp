/*
 * Sets the damping of the vehicles inside in proportion to their speed, and gives each its earlier
 * damping back when it leaves or the limiter is disabled. The map of earlier values also serves as
 * the list of vehicles inside.
 */
#include "vehicle/Scripts/Others/Motra_SpeedLimiter.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

// At 100 km/h the damping is 2.
constexpr float kDampingPerKmh = 0.02f;

void HoldBack(const Motra_CarController& vehicle) {
    vehicle.Rigid().linearDamping = vehicle.absoluteSpeed() * kDampingPerKmh;
}

}  // namespace

void Motra_SpeedLimiter::OnPhysicsStep() {
    std::erase_if(defaultDrag_, [](const auto& entry) { return !entry.first; });
    for (const auto& [vehicle, drag] : defaultDrag_) HoldBack(*vehicle);
}

void Motra_SpeedLimiter::OnTriggerStay(Collider& other) {
    Motra_CarController* vehicle = VehicleOf(other);
    if (!vehicle) return;
    // Only the first call for a vehicle stores a value; later ones would record the limiter's own
    // damping.
    defaultDrag_.try_emplace(vehicle, vehicle->Rigid().linearDamping);
    HoldBack(*vehicle);
}

void Motra_SpeedLimiter::OnTriggerExit(Collider& other) {
    if (const auto left = defaultDrag_.extract(VehicleOf(other)); left && left.key())
        left.key()->Rigid().linearDamping = left.mapped();
}

void Motra_SpeedLimiter::OnDisable() {
    for (const auto& [vehicle, drag] : defaultDrag_)
        if (vehicle) vehicle->Rigid().linearDamping = drag;
    defaultDrag_.clear();
}
