/*
 * Samples a vehicle's controls, pose and velocities, and later imposes them on it again. While
 * mode is Record, each physics step adds one entry to three parallel lists, which SaveRecord
 * copies into a clip. While it is Play, the Replay routine feeds one sample a step to the input,
 * gearbox, lights and body. Only the first pose of a clip is used; from there the motion follows
 * from the inputs and velocities. Record, Reload and the end of a replay all go through Stop,
 * which also releases the vehicle.
 */
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"

#include "engine/core/Log.h"
#include "vehicle/Data/Motra_Records.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

Motra_Recorder* Motra_Recorder::Of(const Motra_CarController& car) {
    const Motra_OtherAddons* hub = car.OtherAddonsManager();
    return hub ? hub->Recorder() : nullptr;
}

void Motra_Recorder::ApplyDefaults() { recorded.emplace().recordName = Car().Object().name; }

void Motra_Recorder::Record() {
    const bool wasRecording = mode == RecorderMode::Record;
    // Stop sets the mode to Neutral, so the old mode has to be read before it. It also ends a
    // running replay, which would otherwise still be driving while the new recording starts.
    Stop();
    if (wasRecording) return SaveRecord();
    mode = RecorderMode::Record;
    // Emptied only here, when a new recording begins, so SaveRecord still finds the samples after
    // Stop.
    Inputs.clear();
    Transforms.clear();
    Rigidbodies.clear();
}

void Motra_Recorder::SaveRecord() {
    Log::Info("Record saved!");
    const Shared<Motra_Records> library = Motra_Records::Instance();
    // The number is the count of clips before this one is added: with three in the library, a
    // vehicle called Truck gives "3_Truck". Without a library the number is 0 and the clip lives
    // only in `recorded`.
    const std::string name = fmt::format("{}_{}", library ? library->records.size() : 0, Car().Object().name);
    recorded = {name, Inputs, Transforms, Rigidbodies};
    if (library) library->records.push_back(*recorded);
}

void Motra_Recorder::Play(const RecordedClip& clip) {
    recorded = clip;
    Log::Info("Replaying record {}", clip.recordName);
    Play();
}

void Motra_Recorder::Play() {
    if (!recorded || !IsRunning()) return;
    if (mode == RecorderMode::Play) return Stop();
    // Set before the routine starts, because Replay's loop runs only while the mode is Play.
    mode = RecorderMode::Play;
    if (const auto& poses = recorded->transforms; !poses.empty())
        Car().Object().SetPose({poses.front().position, poses.front().rotation});
    replay_ = Start(Replay());
}

void Motra_Recorder::Stop() {
    mode = RecorderMode::Neutral;
    replay_.Stop();
    // Overrides that this recorder did not set are a computer driver's or the network's.
    if (std::exchange(holdsVehicle_, false)) OverrideVehicle(false);
}

// Remembers that the overrides are this recorder's own, which is what Stop checks before it clears
// them.
void Motra_Recorder::OverrideVehicle(bool state) {
    holdsVehicle_ = state;
    if (Motra_Input* input = Car().Inputs()) input->overridePlayerInputs = input->overrideExternalInputs = state;
    if (Motra_Gearbox* gearbox = Car().Gearbox()) gearbox->overrideGear = state;
}

void Motra_Recorder::OnPhysicsStep() {
    // Renewed at each step, so an override cleared elsewhere during a replay is soon set again.
    if (mode == RecorderMode::Play) OverrideVehicle(true);
    if (mode == RecorderMode::Record) TakeSample();
}

// Adds exactly one entry to each list, which keeps them equally long as RecordedClip requires.
// Without a gearbox, gearState stays at its default, InForwardGear.
void Motra_Recorder::TakeSample() {
    const Motra_CarController& car = Car();
    VehicleInput& sample = Inputs.emplace_back(VehicleInput{.throttleInput = car.throttleInput_V,
                                                            .brakeInput = car.brakeInput_V,
                                                            .steerInput = car.steerInput_V,
                                                            .handbrakeInput = car.handbrakeInput_V,
                                                            .clutchInput = car.clutchInput_V,
                                                            .nosInput = car.nosInput_V,
                                                            .direction = car.direction,
                                                            .currentGear = car.currentGear,
                                                            .NGear = car.NGearNow,
                                                            .lowBeamHeadLightsOn = car.lowBeamLights,
                                                            .highBeamHeadLightsOn = car.highBeamLights,
                                                            .indicatorsLeft = car.indicatorsLeftLights,
                                                            .indicatorsRight = car.indicatorsRightLights,
                                                            .indicatorsAll = car.indicatorsAllLights});
    if (const Motra_Gearbox* gearbox = car.Gearbox()) sample.gearState = gearbox->currentGearState.gearState;

    const Body& body = car.Rigid();
    Transforms.push_back({body.Position(), body.Rotation()});
    Rigidbodies.push_back({body.Velocity(), body.AngularVelocity()});
}

// `recorded` is public and may change between steps, so it is checked again before each sample. No
// time is stored: 300 samples last 300 steps, however long a step is.
Routine Motra_Recorder::Replay() {
    const auto hasSample = [this](size_t i) {
        return recorded && i < recorded->inputs.size() && i < recorded->rigids.size();
    };
    for (size_t i = 0; mode == RecorderMode::Play && hasSample(i); ++i) {
        OverrideVehicle(true);
        Impose(recorded->inputs[i]);
        Impose(recorded->rigids[i]);
        co_await NextStep();
    }
    // Reached for an empty clip too, so the mode does not stay at Play.
    Stop();
}

void Motra_Recorder::Impose(const VehicleInput& sample) {
    const Motra_CarController& car = Car();
    if (Motra_Input* input = car.Inputs())
        input->OverrideInputs(
            std::make_shared<Motra_Inputs>(Motra_Inputs{sample.throttleInput, sample.brakeInput, sample.steerInput,
                                                        sample.handbrakeInput, sample.clutchInput, sample.nosInput}));
    if (Motra_Gearbox* gearbox = car.Gearbox())
        gearbox->OverrideGear(sample.currentGear, sample.gearInput, sample.gearState);
    if (Motra_Lights* lights = car.Lights()) {
        lights->lowBeamHeadlights = sample.lowBeamHeadLightsOn;
        lights->highBeamHeadlights = sample.highBeamHeadLightsOn;
        lights->indicatorsLeft = sample.indicatorsLeft;
        lights->indicatorsRight = sample.indicatorsRight;
        lights->indicatorsAll = sample.indicatorsAll;
    }
}

// Velocities are set instead of poses, so the body still moves through the physics and collides,
// and may stray a little from the recorded path.
void Motra_Recorder::Impose(const VehicleVelocity& sample) {
    Car().Rigid().SetVelocity(sample.velocity);
    Car().Rigid().SetAngularVelocity(sample.angularVelocity);
}
