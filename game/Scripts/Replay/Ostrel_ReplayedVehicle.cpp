/*
 * Holds one car for the replay: saves its control settings, imposes recorded states on it and puts
 * the settings back at the end. The constructor takes the car over; after that Drive serves
 * running playback and Hold a paused one, and both set the body first and then share
 * ImposeDrivetrain. Release ends a hold and clears the replayed mark, while RestoreControl does
 * that and returns the controls as well. These four do nothing once vehicle_ is null.
 */
#include "game/Scripts/Replay/Ostrel_ReplayedVehicle.h"

#include "game/Scripts/Base/AOstrel_Vehicle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"

namespace {

bool IsLockedByGame(const Motra_CarController& vehicle) {
    const auto* owner = vehicle.Object().Get<AOstrel_Vehicle>();
    return owner && owner->controlLockedByOstrel;
}

void SetLights(const Motra_CarController& vehicle, const std::optional<Ostrel_LightData>& data) {
    Motra_Lights* lights = vehicle.Lights();
    // Without recorded lights the car keeps those it has.
    if (!lights || !data) return;
    lights->lowBeamHeadlights = data->lowBeamOn;
    lights->highBeamHeadlights = data->highBeamOn;
    lights->indicatorsLeft = data->indicatorLeft;
    lights->indicatorsRight = data->indicatorRight;
}

}  // namespace

Ostrel_ReplayedVehicle::Ostrel_ReplayedVehicle(Motra_CarController& vehicle, Ostrel_InputRecordMode mode)
    : vehicle_(&vehicle),
      originalCanControl_(std::exchange(vehicle.canControl, false)),
      originalExternalControl_(std::exchange(vehicle.externalControl, true)),
      originalGameLock_(IsLockedByGame(vehicle)) {
    // Or its overrides would be taken for the driver's own, and restored for good.
    if (Motra_Recorder* addon = Motra_Recorder::Of(vehicle); addon && addon->mode == Motra_Recorder::RecorderMode::Play)
        addon->Stop();

    if (Motra_Input* input = vehicle.Inputs()) {
        input->overridePlayerInputs = true;
        // On only for recorded vehicle inputs; the former value is kept for RestoreControl.
        originalOverrideExternalInputs_ =
            std::exchange(input->overrideExternalInputs, mode == Ostrel_InputRecordMode::VehicleInputs);
    }
    if (Motra_Gearbox* gearbox = vehicle.Gearbox()) gearbox->overrideGear = true;
}

bool Ostrel_ReplayedVehicle::Is(const Motra_CarController& vehicle) const { return vehicle_ == &vehicle; }

void Ostrel_ReplayedVehicle::Place(Motra_CarController& vehicle, const Ostrel_VehicleState& state) {
    vehicle.Rigid().Launch({state.position, state.rotation}, state.velocity);
    vehicle.Rigid().SetAngularVelocity(state.angularVelocity);
    SetLights(vehicle, state.lightData);
}

void Ostrel_ReplayedVehicle::Drive(const Ostrel_VehicleState& state) {
    if (!vehicle_) return;
    // While replayed is unset, as on the first call for a fresh car, the car is placed at once;
    // ImposeDrivetrain then sets the mark, and the steps that follow move the body instead. After
    // a hold, or when called outside a step, it is placed again.
    if (vehicle_->replayed && !held_ && Clock::InStep()) {
        // A teleport at every step would be drawn as a shudder in slow motion and backwards.
        Body& body = vehicle_->Rigid();
        body.MoveTo(state.position);
        body.TurnTo(state.rotation);
        body.SetVelocity(state.velocity);
        body.SetAngularVelocity(state.angularVelocity);
        SetLights(*vehicle_, state.lightData);
    } else {
        SetHeld(false);
        Place(*vehicle_, state);
    }
    ImposeDrivetrain(state.inputs, state.gearData);
}

void Ostrel_ReplayedVehicle::Hold(const Ostrel_VehicleState& state) {
    if (!vehicle_) return;
    SetHeld(true);
    // The recorded velocities are left out, since a held car must not carry its speed into the
    // pause.
    Place(*vehicle_, {.position = state.position, .rotation = state.rotation, .lightData = state.lightData});
    // The recorded throttle would spin the tyres on the spot.
    ImposeDrivetrain({.brake = state.inputs.brake, .steer = state.inputs.steer, .handbrake = 1}, state.gearData);
}

void Ostrel_ReplayedVehicle::SetHeld(bool held) {
    // Acts only on a change. Otherwise a second Hold would save the hold's own true in
    // originalKinematic_, and the car would stay kinematic after its release.
    if (std::exchange(held_, held) == held) return;
    bool& kinematic = vehicle_->Rigid().kinematic;
    if (held) originalKinematic_ = kinematic;
    kinematic = held || originalKinematic_;
}

void Ostrel_ReplayedVehicle::ImposeDrivetrain(const Ostrel_InputData& inputs,
                                              const std::optional<Ostrel_GearData>& gear) {
    vehicle_->replayed = true;
    vehicle_->canControl = false;  // the game may have given it back; a replayed car must not score
    *sample_ = {inputs.throttle, inputs.brake, inputs.steer, inputs.handbrake, inputs.clutch, inputs.nos};
    if (Motra_Input* input = vehicle_->Inputs()) input->OverrideInputs(sample_);
    if (Motra_Gearbox* gearbox = vehicle_->Gearbox(); gearbox && gear)
        gearbox->OverrideGear(gear->currentGear, gear->gearInput, gear->gearState);
}

// Leaves the inputs and gear overridden and canControl off; StopPlayback calls it alone if control
// is not to be restored.
void Ostrel_ReplayedVehicle::Release() {
    if (!vehicle_) return;
    SetHeld(false);
    vehicle_->replayed = false;
}

void Ostrel_ReplayedVehicle::RestoreControl() {
    if (!vehicle_) return;
    Release();
    // A countdown that began or ended meanwhile has the last word.
    const bool locked = IsLockedByGame(*vehicle_);
    // If the lock is as it was at takeover, the saved value returns; if not, the present lock
    // decides. A car taken over while locked, with canControl false, gets true if the lock is off
    // by now.
    vehicle_->canControl = locked == originalGameLock_ ? originalCanControl_ : !locked;
    vehicle_->externalControl = originalExternalControl_;
    if (Motra_Input* input = vehicle_->Inputs()) {
        input->overrideExternalInputs = originalOverrideExternalInputs_;
        input->DisableOverrideInputs();
    }
    if (Motra_Gearbox* gearbox = vehicle_->Gearbox()) gearbox->DisableOverride();
}
