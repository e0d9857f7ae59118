/*
 * Passes requests from the game on to whoever holds the state: the scene registry for the player,
 * camera, behavior and transport, the skidmark manager for tyre marks, and the vehicle or its
 * modules for the rest. Nothing is kept here between calls. Gearbox, recorder and damage module
 * are optional, and a request for an absent one is dropped without a message.
 */
#include "vehicle/Scripts/Motra.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

namespace {

// Fetched anew at each call, so no reference to a registry is held here across scenes.
Motra_SceneManager& Registry() { return Motra_SceneManager::Instance(); }

}  // namespace

// The template is checked before it is copied, so a wrong one leaves no object behind in the
// scene.
Motra_CarController* Motra::SpawnMotra(const Template& vehiclePrefab, Vec3 position, Quat rotation,
                                       bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning) {
    if (!vehiclePrefab.Root().Get<Motra_CarController>()) {
        Log::Error("The template {} is not a vehicle.", vehiclePrefab.Name());
        return nullptr;
    }
    SceneObject& object = vehiclePrefab.Instantiate({.pose = Pose{position, rotation}});
    // Control and engine are set after this, so the caller's values come later than whatever
    // enabling the vehicle sets off.
    object.SetActive(true);
    auto* vehicle = object.Get<Motra_CarController>();
    vehicle->SetCanControl(isControllable);
    // Registered without the optional values, which leaves the control state set just above as it
    // is.
    if (registerAsPlayerVehicle) RegisterPlayerVehicle(*vehicle);
    vehicle->SetEngine(isEngineRunning);
    return vehicle;
}

void Motra::RegisterPlayerVehicle(Motra_CarController& vehicle, std::optional<bool> isControllable,
                                  std::optional<bool> engineState) {
    Registry().RegisterPlayer(vehicle, isControllable, engineState);
}

void Motra::DeRegisterPlayerVehicle() { Registry().DeRegisterPlayer(); }

void Motra::SetControl(Motra_CarController& vehicle, bool isControllable) { vehicle.SetCanControl(isControllable); }

// Null is ignored here, unlike in the calls that take a reference.
void Motra::SetExternalControl(Motra_CarController* vehicle, bool isExternal) {
    if (vehicle) vehicle->externalControl = isExternal;
}

void Motra::SetEngine(Motra_CarController& vehicle, bool engineState) { vehicle.SetEngine(engineState); }

void Motra::SetAutomaticGear(Motra_CarController& vehicle, bool state) {
    using enum Motra_Gearbox::TransmissionType;
    // The flag can only choose between these two; any other transmission type has to go through
    // the other overload.
    SetAutomaticGear(vehicle, state ? Automatic : Manual);
}

void Motra::SetAutomaticGear(Motra_CarController& vehicle, Motra_Gearbox::TransmissionType transmissionType) {
    if (Motra_Gearbox* gearbox = vehicle.Gearbox()) gearbox->transmissionType = transmissionType;
}

void Motra::StartStopRecord(Motra_CarController& vehicle) {
    // One call serves both to start and to stop; which of them it means is left to the recorder.
    if (Motra_Recorder* recorder = Motra_Recorder::Of(vehicle)) recorder->Record();
}

void Motra::StartStopReplay(Motra_CarController& vehicle) {
    if (Motra_Recorder* recorder = Motra_Recorder::Of(vehicle)) recorder->Play();
}

void Motra::StartStopReplay(Motra_CarController& vehicle, const Motra_Recorder::RecordedClip& recordedClip) {
    if (Motra_Recorder* recorder = Motra_Recorder::Of(vehicle)) recorder->Play(recordedClip);
}

void Motra::StopRecordReplay(Motra_CarController& vehicle) {
    if (Motra_Recorder* recorder = Motra_Recorder::Of(vehicle)) recorder->Stop();
}

void Motra::CleanSkidmarks() { Motra_SkidmarksManager::Instance().CleanSkidmarks(); }

void Motra::CleanSkidmarks(int index) { Motra_SkidmarksManager::Instance().CleanSkidmarks(index); }

void Motra::SetMobileController(Motra_Settings::MobileController mobileController) {
    Registry().SetMobileController(mobileController);
    Log::Info("Mobile Controller has been changed to {}", EnumName(mobileController));
}

void Motra::SetBehavior(int behaviorIndex) {
    Registry().SetBehavior(behaviorIndex);
    // The registry returns nothing, so this shows the index that was asked for, not what came of
    // it.
    Log::Info("Behavior has been changed to {}", behaviorIndex);
}

void Motra::ChangeCamera() { Registry().ChangeCamera(); }

void Motra::Transport(Vec3 position, Quat rotation) { Registry().Transport(position, rotation); }

void Motra::Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation) {
    Registry().Transport(vehicle, position, rotation);
}

void Motra::Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity) {
    Registry().Transport(vehicle, position, rotation, resetVelocity);
}

void Motra::Repair() {
    // Without a player's vehicle there is nothing to repair, and the call ends here.
    if (Motra_CarController* vehicle = Registry().activePlayerVehicle) Repair(*vehicle);
}

void Motra::Repair(Motra_CarController& vehicle) {
    // Only a flag is raised, so the repair is still to come when this returns.
    if (Motra_Damage* damage = vehicle.Damage()) damage->repairNow = true;
}
