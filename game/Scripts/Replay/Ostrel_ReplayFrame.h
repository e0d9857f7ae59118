#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

class Motra_CarController;

enum class Ostrel_InputRecordMode {
    PlayerInputs,   ///< what the driver asked for; playback puts it through the steering aids again
    VehicleInputs,  ///< what acted on the vehicle; playback uses it as it is
};

struct Ostrel_InputData {
    float throttle = 0, brake = 0, steer = 0, handbrake = 0, clutch = 0, nos = 0;
};

struct Ostrel_GearData {
    int currentGear = 0;
    float gearInput = 1;
    Motra_Gearbox::GearState gearState = Motra_Gearbox::GearState::InForwardGear;
};

struct Ostrel_LightData {
    bool lowBeamOn = false, highBeamOn = false, indicatorLeft = false, indicatorRight = false;
};

/// What playback imposes on a vehicle.
struct Ostrel_VehicleState {
    Vec3 position;
    Quat rotation;
    Vec3 velocity, angularVelocity;  ///< m/s, rad/s
    Ostrel_InputData inputs;
    std::optional<Ostrel_GearData> gearData;
    std::optional<Ostrel_LightData> lightData;

    /// Gear and lights are those of the nearer state.
    Ostrel_VehicleState BlendedWith(const Ostrel_VehicleState& next, float alpha) const;
};

struct Ostrel_VehicleFrameData : Ostrel_VehicleState {
    int vehicleId = 0;        ///< of the root component
    std::string vehicleName;  ///< finds the vehicle again once it has been made anew
    int direction = 1;

    static Ostrel_VehicleFrameData Capture(const Motra_CarController& vehicle, Ostrel_InputRecordMode mode,
                                           bool withLights);
};

struct Ostrel_ReplayFrame {
    float timestamp = 0;  ///< s: game time at first; in a clip, since its first frame
    std::vector<Ostrel_VehicleFrameData> vehicleData;

    const Ostrel_VehicleFrameData* Find(int vehicleId) const;
};
