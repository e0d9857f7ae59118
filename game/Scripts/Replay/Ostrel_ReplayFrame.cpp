/*
 * Turns live vehicles into frame records and mixes two records into the state between them.
 * Capture reads a car's body, inputs, gearbox and lights while recording; in playback the manager
 * looks up the car's record in the following frame with Find and joins the pair with BlendedWith.
 * Gear or light data that was not captured stays an empty optional through to playback, where it
 * changes nothing.
 */
#include "game/Scripts/Replay/Ostrel_ReplayFrame.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

// The values fill Ostrel_InputData by position, so both lists must keep the order of its fields.
Ostrel_InputData InputsOf(const Motra_CarController& car, Ostrel_InputRecordMode mode) {
    if (mode == Ostrel_InputRecordMode::PlayerInputs)
        return {car.throttleInput_P,  car.brakeInput_P,  car.steerInput_P,
                car.handbrakeInput_P, car.clutchInput_P, car.nosInput_P};
    return {car.throttleInput_V,  car.brakeInput_V,  car.steerInput_V,
            car.handbrakeInput_V, car.clutchInput_V, car.nosInput_V};
}

Ostrel_InputData Blend(const Ostrel_InputData& a, const Ostrel_InputData& b, float t) {
    return {Lerp(a.throttle, b.throttle, t),   Lerp(a.brake, b.brake, t),   Lerp(a.steer, b.steer, t),
            Lerp(a.handbrake, b.handbrake, t), Lerp(a.clutch, b.clutch, t), Lerp(a.nos, b.nos, t)};
}

}  // namespace

Ostrel_VehicleState Ostrel_VehicleState::BlendedWith(const Ostrel_VehicleState& next, float alpha) const {
    // Gears and lamps have no halfway value, so they are taken whole. From 0.5 on, the later state
    // counts as nearer: at alpha 0.25, throttles of 0.4 and 0.8 give 0.5, while the gear is still
    // this state's.
    const Ostrel_VehicleState& nearer = alpha < 0.5f ? *this : next;
    return {.position = Lerp(position, next.position, alpha),
            .rotation = Slerp(rotation, next.rotation, alpha),
            .velocity = Lerp(velocity, next.velocity, alpha),
            .angularVelocity = Lerp(angularVelocity, next.angularVelocity, alpha),
            .inputs = Blend(inputs, next.inputs, alpha),
            .gearData = nearer.gearData,
            .lightData = nearer.lightData};
}

Ostrel_VehicleFrameData Ostrel_VehicleFrameData::Capture(const Motra_CarController& vehicle,
                                                         Ostrel_InputRecordMode mode, bool withLights) {
    const Body& body = vehicle.Rigid();
    Ostrel_VehicleState state{body.Position(), body.Rotation(), body.Velocity(), body.AngularVelocity(),
                              InputsOf(vehicle, mode)};
    if (const Motra_Gearbox* gearbox = vehicle.Gearbox())
        state.gearData = {gearbox->currentGear, gearbox->gearInput, gearbox->currentGearState.gearState};
    if (const Motra_Lights* lights = withLights ? vehicle.Lights() : nullptr)
        state.lightData = {lights->lowBeamHeadlights, lights->highBeamHeadlights, lights->indicatorsLeft,
                           lights->indicatorsRight};
    return {state, vehicle.Id(), vehicle.Object().name, vehicle.direction};
}

// Null if the car is not in this frame. The pointer leads into vehicleData, so it must not be kept
// across a change to that vector.
const Ostrel_VehicleFrameData* Ostrel_ReplayFrame::Find(int vehicleId) const {
    const auto found = std::ranges::find(vehicleData, vehicleId, &Ostrel_VehicleFrameData::vehicleId);
    return found != vehicleData.end() ? &*found : nullptr;
}
