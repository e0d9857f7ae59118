#pragma once

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"

/// The way into the vehicle package for the rest of the game.
namespace Motra {

/// Null, with an error logged, for a template that is no vehicle. Whatever is asked here, a scene registry with
/// `registerLastVehicleAsPlayer` makes every vehicle without a computer driver the player's.
Motra_CarController* SpawnMotra(const Template& vehiclePrefab, Vec3 position, Quat rotation,
                                bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning);
/// What is not given stays as it is.
void RegisterPlayerVehicle(Motra_CarController& vehicle, std::optional<bool> isControllable = {},
                           std::optional<bool> engineState = {});
void DeRegisterPlayerVehicle();

void SetControl(Motra_CarController& vehicle, bool isControllable);
void SetExternalControl(Motra_CarController* vehicle, bool isExternal);
void SetEngine(Motra_CarController& vehicle, bool engineState);
void SetAutomaticGear(Motra_CarController& vehicle, bool state);
void SetAutomaticGear(Motra_CarController& vehicle, Motra_Gearbox::TransmissionType transmissionType);

/// These do nothing to a vehicle without a recorder.
void StartStopRecord(Motra_CarController& vehicle);
void StartStopReplay(Motra_CarController& vehicle);
void StartStopReplay(Motra_CarController& vehicle, const Motra_Recorder::RecordedClip& recordedClip);
void StopRecordReplay(Motra_CarController& vehicle);

void CleanSkidmarks();
/// Those on one kind of ground.
void CleanSkidmarks(int index);

void SetMobileController(Motra_Settings::MobileController mobileController);
void SetBehavior(int behaviorIndex);
void ChangeCamera();

/// The player's vehicle, or the one given; see `Motra_SceneManager::Transport`.
void Transport(Vec3 position, Quat rotation);
void Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation);
void Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity);

/// Asks for a repair of the player's vehicle, or of the one given.
void Repair();
void Repair(Motra_CarController& vehicle);

}  // namespace Motra
