#pragma once

#include "game/Scripts/Replay/Ostrel_ReplayFrame.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"

/// A vehicle that a playback has taken from its driver, and what it takes to give it back. The vehicle may be destroyed
/// meanwhile.
class Ostrel_ReplayedVehicle {
public:
    /// Takes control.
    Ostrel_ReplayedVehicle(Motra_CarController& vehicle, Ostrel_InputRecordMode mode);

    /// Pose, motion and lights alone: it leaves no override on.
    static void Place(Motra_CarController& vehicle, const Ostrel_VehicleState& state);

    bool Is(const Motra_CarController& vehicle) const;
    /// For a playback that runs.
    void Drive(const Ostrel_VehicleState& state);
    /// For one that is paused: the vehicle stays there, also in the air, until it is driven or released.
    void Hold(const Ostrel_VehicleState& state);
    /// Leaves the vehicle to physics, still without a driver.
    void Release();
    void RestoreControl();

private:
    void SetHeld(bool held);
    void ImposeDrivetrain(const Ostrel_InputData& inputs, const std::optional<Ostrel_GearData>& gear);

    Ref<Motra_CarController> vehicle_;
    Shared<Motra_Inputs> sample_ = std::make_shared<Motra_Inputs>();
    bool originalCanControl_, originalExternalControl_, originalOverrideExternalInputs_ = false;
    bool originalGameLock_;
    bool held_ = false, originalKinematic_ = false;
};
