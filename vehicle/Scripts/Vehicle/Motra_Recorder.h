#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

/// Records a drive in memory, one sample a physics step, and drives it again by imposing its inputs and velocities.
class Motra_Recorder : public Motra_Addon {
    COMPONENT(Motra_Recorder, Motra_Addon)
public:
    enum class RecorderMode { Neutral, Play, Record };

    struct VehicleInput {
        float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, clutchInput = 0, nosInput = 0;
        int direction = 1, currentGear = 0;
        float gearInput = 1;
        Motra_Gearbox::GearState gearState = Motra_Gearbox::GearState::InForwardGear;
        bool NGear = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
        bool indicatorsLeft = false, indicatorsRight = false, indicatorsAll = false;

        FIELDS(throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, nosInput, direction, currentGear,
               gearInput, gearState, NGear, lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsLeft, indicatorsRight,
               indicatorsAll)
    };
    struct VehicleTransform {
        Vec3 position;
        Quat rotation;
        FIELDS(position, rotation)
    };
    struct VehicleVelocity {
        Vec3 velocity, angularVelocity;
        FIELDS(velocity, angularVelocity)
    };
    /// The three lists are equally long.
    struct RecordedClip {
        std::string recordName = "New Record";
        std::vector<VehicleInput> inputs;
        std::vector<VehicleTransform> transforms;
        std::vector<VehicleVelocity> rigids;
        FIELDS(recordName, inputs, transforms, rigids)
    };

    std::optional<RecordedClip> recorded;  ///< last saved, or chosen to be played
    std::vector<VehicleInput> Inputs;      ///< these three grow while it records
    std::vector<VehicleTransform> Transforms;
    std::vector<VehicleVelocity> Rigidbodies;
    RecorderMode mode = RecorderMode::Neutral;

    /// Null for a vehicle without one.
    static Motra_Recorder* Of(const Motra_CarController& car);

    /// Starts recording, or ends it and saves the clip.
    void Record();
    /// Into `recorded`, and the list of `Motra_Records`.
    void SaveRecord();
    /// Starts the replay from where the clip began, or ends it.
    void Play();
    void Play(const RecordedClip& clip);
    /// Gives the vehicle back to its driver; a recording is not saved.
    void Stop();
    void OverrideVehicle(bool state);
    void Reload() override { Stop(); }
    /// For builders: an empty clip, named after the vehicle.
    void ApplyDefaults();

    FIELDS(recorded, Inputs, Transforms, Rigidbodies, mode)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.Recorder.Set(this); }
    void OnPhysicsStep() override;
    void TakeSample();
    Routine Replay();
    void Impose(const VehicleInput& sample);
    void Impose(const VehicleVelocity& sample);

    RoutineHandle replay_;
    bool holdsVehicle_ = false;
};
