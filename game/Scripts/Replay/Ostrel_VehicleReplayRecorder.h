#pragma once

#include "game/Scripts/Replay/Ostrel_ReplayManager.h"

/// Records the vehicle that it sits on into a clip of its own, and plays that back on it.
class Ostrel_VehicleReplayRecorder : public Component {
    COMPONENT(Ostrel_VehicleReplayRecorder, Component)
public:
    static constexpr int kOrder = Ostrel_ReplayManager::kOrder;

    using Clip = Ostrel_ReplayManager::Clip;
    enum class RecorderState { Neutral, Recording, Playing, Paused };

    int frameRate = 30;       ///< frames a second at most; read at creation
    float maxDuration = 300;  ///< s; 0 is no limit
    Ostrel_InputRecordMode inputRecordMode = Ostrel_InputRecordMode::VehicleInputs;
    float playbackSpeed = 1;
    bool loop = false, interpolate = true;

    RecorderState State = RecorderState::Neutral;  ///< for reading
    float PlaybackTime = 0;                        ///< s; likewise
    Event<> OnRecordingStarted, OnRecordingStopped, OnPlaybackStarted, OnPlaybackStopped;

    void StartRecording();
    Clip StopRecording();
    void StartPlayback();
    /// Of a clip with several vehicles, this one plays the first.
    void StartPlayback(Clip clip);
    void StopPlayback();
    void Pause();
    void Resume();
    void SeekTo(float time);
    /// Only while it is idle.
    void ClearRecording();

    const Clip& GetClip() const { return clip_; }
    float Duration() const { return clip_ ? clip_->Duration() : 0; }
    float Progress() const { return InverseLerp(0, Duration(), PlaybackTime); }
    int FrameCount() const { return clip_ ? clip_->FrameCount() : 0; }

    FIELDS(frameRate, maxDuration, inputRecordMode, playbackSpeed, loop, interpolate, State, PlaybackTime)

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { StopPlayback(); }

    void CaptureFrame();
    void UpdatePlayback(float delta);
    void ApplyFrame();

    Ref<Motra_CarController> vehicle_;
    Clip clip_;
    Ostrel_CaptureTimer captureTimer_;
    std::optional<Ostrel_ReplayedVehicle> replayed_;  ///< exactly while it plays or is paused
};
