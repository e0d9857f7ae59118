/*
 * Samples the car on the same object while a recording runs, and turns the samples into CSV text
 * or simple statistics. StartRecording empties recordedData and sets the clock, OnFrame then adds
 * samples until StopRecording or the time limit, and the exports, maxima and average read what is
 * there. Stopping keeps the samples, so they can be exported afterwards. Without a controller
 * nothing is recorded, and the component switches itself off on its first frame.
 */
#include "game/Scripts/Testing/Ostrel_VehicleTelemetry.h"

#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Testing/Ostrel_Bench.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

/// Each value is followed by a comma.
void Append(std::string& text, int decimals, std::initializer_list<float> values) {
    // The comma after the last value lets a caller end its row by overwriting text.back() with a
    // line break.
    for (const float value : values) text += Text::Fixed(value, decimals) + ',';
}

/// The columns that the file and the summary begin with.
void AppendDriving(std::string& text, const Ostrel_VehicleTelemetry::TelemetryData& sample, int decimals) {
    Append(text, decimals, {sample.timestamp});
    // Speed has one decimal fewer than the timestamp: with decimals at 3, a row begins like
    // 1.500,42.25.
    Append(text, decimals - 1, {sample.speed});
    // The cast is needed because a braced list of floats does not accept an int variable.
    Append(text, 0, {sample.rpm, static_cast<float>(sample.gear)});
    Append(text, decimals, {sample.throttle, sample.brake, sample.steer, sample.handbrake});
}

}  // namespace

float Ostrel_VehicleTelemetry::SlipAngleOf(const Motra_CarController& vehicle) {
    constexpr float kStandstill = 0.05f;  // m/s; a parked car's tremor points anywhere
    const Vec3 local = vehicle.Object().DirectionToLocal(vehicle.Rigid().Velocity());
    // With x before z, 0 is straight ahead: local (1, 0, 1) gives 45 degrees and (-1, 0, 1) gives
    // -45.
    return local.x == 0 || Length(Flat(local)) < kStandstill ? 0 : std::atan2(local.x, local.z) * kRadToDeg;
}

void Ostrel_VehicleTelemetry::OnCreate() { controller_ = Object().Get<Motra_CarController>(); }

void Ostrel_VehicleTelemetry::OnFirstFrame() {
    if (controller_) return;
    Ostrel::DebugLogError("Ostrel_VehicleTelemetry requires Motra_CarController component");
    SetEnabled(false);
}

void Ostrel_VehicleTelemetry::OnFrame() {
    if (!isRecording || !controller_) return;
    // The difference is taken in double and narrowed to float only for the sample, so that short
    // steps are not lost when the game clock is large.
    const double now = Clock::GameTime(), elapsed = now - recordingStartTime_;
    // Tested before sampling, so no sample is later than the limit; one exactly at the limit is
    // still taken.
    if (maxRecordDuration > 0 && elapsed > maxRecordDuration) {
        Ostrel::DebugLog("Telemetry recording stopped - max duration reached");
        StopRecording();
    } else if (now >= nextRecordTime_) {
        recordedData.push_back(Sample(static_cast<float>(elapsed)));
        // Counted from this frame and not from the time that was due, so a slow frame is not
        // followed by a burst. With an interval of 0.1 and frames of 0.03 s, samples fall at 0,
        // 0.12 and 0.24.
        nextRecordTime_ = now + recordInterval;
    }
}

Ostrel_VehicleTelemetry::TelemetryData Ostrel_VehicleTelemetry::Sample(float timestamp) const {
    const Motra_CarController& car = *controller_;
    // Computed once, so that driftAngle and slipAngle in a sample differ in sign at most.
    const float slipAngle = SlipAngleOf(car);
    return {.timestamp = timestamp,
            .speed = car.speed,
            .rpm = car.engineRPM,
            .gear = car.currentGear,
            .throttle = car.throttleInput_V,
            .brake = car.brakeInput_V,
            .steer = car.steerInput_V,
            .handbrake = car.handbrakeInput_V,
            .position = recordPosition ? Object().Position() : Vec3(),
            .velocity = car.Rigid().Velocity(),
            .driftAngle = std::abs(slipAngle),
            .engineTorque = car.producedEngineTorque,
            .slipAngle = slipAngle};
}

void Ostrel_VehicleTelemetry::StartRecording() {
    if (!controller_) return Ostrel::DebugLogWarning("Cannot start recording - no controller found");
    isRecording = true;
    recordedData.clear();
    // With both times equal, the first sample is due at the next OnFrame, with a timestamp near 0.
    recordingStartTime_ = nextRecordTime_ = Clock::GameTime();
    Ostrel::DebugLog("Telemetry recording started");
}

void Ostrel_VehicleTelemetry::StopRecording() {
    isRecording = false;
    Ostrel::DebugLog("Telemetry recording stopped - {} frames captured", recordedData.size());
}

void Ostrel_VehicleTelemetry::ClearData() {
    // A running recording goes on after this, and its timestamps still count from the old start.
    recordedData.clear();
    Ostrel::DebugLog("Telemetry data cleared");
}

bool Ostrel_VehicleTelemetry::ExportToCSV() const {
    if (recordedData.empty()) {
        Ostrel::DebugLogWarning("No telemetry data to export");
        return false;
    }
    const std::string name =
        fmt::format("Telemetry_{}_{}.csv", Ostrel_Bench::PlainName(Object()), Text::LocalTime("%Y%m%d_%H%M%S"));
    const Files::Path path = Files::DataFolder() / "Ostrel" / "Telemetry" / name;
    if (const Status written = Files::Write(path, FileText()); !written) {
        Ostrel::DebugLogError("Failed to export telemetry: {}", written.Error());
        return false;
    }
    Ostrel::DebugLog("Telemetry exported: {} ({} frames)", name, recordedData.size());
    Ostrel::DebugLog("Full path: {}", path.string());
    return true;
}

// ExportToCSV turns an empty recording away first; called on one, this would give the header
// alone.
std::string Ostrel_VehicleTelemetry::FileText() const {
    std::string text =
        "Timestamp,Speed,RPM,Gear,Throttle,Brake,Steer,Handbrake,VelX,VelY,VelZ,DriftAngle,EngineTorque,SlipAngle";
    // The header and the rows test the same flag, which keeps their columns aligned.
    text += recordPosition ? ",PosX,PosY,PosZ\n" : "\n";
    for (const TelemetryData& sample : recordedData) {
        // These calls must follow the order of the header: eight driving columns, three of
        // velocity, three more, then the optional position.
        AppendDriving(text, sample, 3);
        Append(text, 2, {sample.velocity.x, sample.velocity.y, sample.velocity.z});
        Append(text, 2, {sample.driftAngle, sample.engineTorque, sample.slipAngle});
        if (recordPosition) Append(text, 2, {sample.position.x, sample.position.y, sample.position.z});
        text.back() = '\n';
    }
    return text;
}

std::string Ostrel_VehicleTelemetry::GetCSVData() const {
    // No samples give an empty string, without the header.
    if (recordedData.empty()) return "";
    std::string text = "Timestamp,Speed,RPM,Gear,Throttle,Brake,Steer,Handbrake,DriftAngle,EngineTorque\n";
    for (const TelemetryData& sample : recordedData) {
        AppendDriving(text, sample, 2);
        Append(text, 1, {sample.driftAngle, sample.engineTorque});
        text.back() = '\n';
    }
    return text;
}

float Ostrel_VehicleTelemetry::Largest(float TelemetryData::*value) const {
    // Starting from 0 means that negative values never count: a drive wholly in reverse has a
    // maximum speed of 0.
    float largest = 0;
    for (const TelemetryData& sample : recordedData) largest = std::max(largest, sample.*value);
    return largest;
}

float Ostrel_VehicleTelemetry::GetAverageSpeed() const {
    float sum = 0;
    // Speeds keep their sign, so 20 forwards and 20 backwards average 0. Each sample weighs the
    // same, however long the gap before it.
    for (const TelemetryData& sample : recordedData) sum += sample.speed;
    return recordedData.empty() ? 0 : sum / recordedData.size();
}
