#pragma once

#include "engine/scene/SceneObject.h"

class Motra_CarController;

/// Samples the vehicle that it sits on, for analysis outside the game.
class Ostrel_VehicleTelemetry : public Component {
    COMPONENT(Ostrel_VehicleTelemetry, Component)
public:
    struct TelemetryData {
        float timestamp = 0;  ///< game seconds since the start
        float speed = 0;      ///< km/h, negative backwards
        float rpm = 0;
        int gear = 0;  ///< from 0
        float throttle = 0, brake = 0, steer = 0, handbrake = 0;
        Vec3 position, velocity;
        float driftAngle = 0;    ///< `slipAngle` without its sign
        float engineTorque = 0;  ///< N m
        float slipAngle = 0;

        FIELDS(timestamp, speed, rpm, gear, throttle, brake, steer, handbrake, position, velocity, driftAngle,
               engineTorque, slipAngle)
    };

    bool isRecording = false;
    float recordInterval = 0.1f;    ///< s, at least
    float maxRecordDuration = 300;  ///< s; 0 is no limit
    bool recordPosition = true;
    std::vector<TelemetryData> recordedData;

    /// Degrees from the vehicle's heading to its direction of travel, positive to the right.
    static float SlipAngleOf(const Motra_CarController& vehicle);

    /// Drops the earlier samples.
    void StartRecording();
    void StopRecording();
    void ClearData();
    /// Into Ostrel/Telemetry in the data folder. False, with the reason logged, if no file was written.
    bool ExportToCSV() const;
    /// Fewer columns and decimals than the file has.
    std::string GetCSVData() const;

    float GetMaxSpeed() const { return Largest(&TelemetryData::speed); }
    float GetMaxRPM() const { return Largest(&TelemetryData::rpm); }
    float GetMaxDriftAngle() const { return Largest(&TelemetryData::driftAngle); }
    float GetAverageSpeed() const;
    int GetFrameCount() const { return static_cast<int>(recordedData.size()); }
    float GetRecordingDuration() const { return recordedData.empty() ? 0 : recordedData.back().timestamp; }
    std::vector<TelemetryData> GetRecordedData() const { return recordedData; }

    FIELDS(isRecording, recordInterval, maxRecordDuration, recordPosition, recordedData)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    TelemetryData Sample(float timestamp) const;
    std::string FileText() const;
    /// Not below 0.
    float Largest(float TelemetryData::*value) const;

    Ref<Motra_CarController> controller_;
    double nextRecordTime_ = 0, recordingStartTime_ = 0;
};
