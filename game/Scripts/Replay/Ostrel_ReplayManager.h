#pragma once

#include "engine/core/Event.h"
#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Replay/Ostrel_CaptureTimer.h"
#include "game/Scripts/Replay/Ostrel_ReplayClip.h"
#include "game/Scripts/Replay/Ostrel_ReplayedVehicle.h"

/// Records the scene's vehicles into clips, and plays those back on them. Traffic is not recorded, and drives on.
class Ostrel_ReplayManager : public AOstrel_Manager {
    COMPONENT(Ostrel_ReplayManager, AOstrel_Manager)
public:
    /// After every driver, computer or network, so that the replay has the last word in a step.
    static constexpr int kOrder = 20;

    using Clip = Shared<Ostrel_ReplayClip>;
    using InputRecordMode = Ostrel_InputRecordMode;
    using VehiclePlaybackState = Ostrel_ReplayedVehicle;
    enum class ReplayState { Neutral, Recording, Playing, Paused, Rewinding };

    static inline Event<ReplayState> OnReplayStateChanged;
    static inline Event<> OnRecordingStarted;
    static inline Event<const Clip&> OnRecordingStopped, OnPlaybackStarted;
    static inline Event<> OnPlaybackCompleted;  ///< at the clip's end, or stopped before it
    static inline Event<bool> OnPlaybackPaused;
    static inline Event<float> OnPlaybackProgress;

    int recordingFrameRate = 30;       ///< frames a second at most; read at creation
    float maxRecordingDuration = 300;  ///< s; 0 is no limit
    bool recordAllVehicles = true;     ///< or only those that the player controls
    bool recordLights = true;
    InputRecordMode inputRecordMode = InputRecordMode::VehicleInputs;
    float playbackSpeed = 1;
    bool interpolatePlayback = true, loopPlayback = false, restoreControlAfterPlayback = true;

    /// These four are for reading.
    ReplayState CurrentState = ReplayState::Neutral;
    Clip CurrentClip;               ///< exactly while it plays, is paused or rewinds
    float CurrentPlaybackTime = 0;  ///< s
    std::vector<Clip> RecordedClips;

    /// Made on demand.
    static Ostrel_ReplayManager& Instance();

    /// Without a name the clip is called after the time.
    void StartRecording(std::string clipName = {});
    Clip StopRecording();
    Clip ToggleRecording(std::string clipName = {});
    bool IsRecording() const { return CurrentState == ReplayState::Recording; }

    Clip GetClip(int index) const;
    Clip GetClip(std::string_view clipName) const;
    bool DeleteClip(Clip clip);
    void ClearAllClips();

    void StartPlayback(Clip clip, float startTime = 0);
    void PlayLastRecording();
    void StopPlayback();
    void PausePlayback();
    void ResumePlayback();
    void TogglePause();
    void StartRewind();
    void StopRewind();
    void SeekTo(float time);
    void SeekToNormalized(float normalizedTime) { SeekTo(TotalDuration() * normalizedTime); }
    /// Also while paused, but not while rewinding.
    bool IsPlaying() const { return CurrentState == ReplayState::Playing || CurrentState == ReplayState::Paused; }
    float TotalDuration() const { return CurrentClip ? CurrentClip->Duration() : 0; }
    float PlaybackProgress() const { return InverseLerp(0, TotalDuration(), CurrentPlaybackTime); }

    FIELDS(recordingFrameRate, maxRecordingDuration, recordAllVehicles, recordLights, inputRecordMode, playbackSpeed,
           interpolatePlayback, loopPlayback, restoreControlAfterPlayback, CurrentState, CurrentPlaybackTime)

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { StopPlayback(); }

    static std::span<const Ref<Motra_CarController>> SceneVehicles();
    static Motra_CarController* FindVehicleById(int vehicleId, std::string_view vehicleName);

    void SetState(ReplayState newState);
    void CaptureFrame();
    void UpdatePlayback(float delta);
    void ApplyFrameAtTime(float time);
    /// Takes the vehicle over unless that has been done.
    VehiclePlaybackState& TakeControl(Motra_CarController& vehicle);
    void RestoreVehicleControl();

    Clip recording_;
    Ostrel_CaptureTimer captureTimer_;
    std::vector<VehiclePlaybackState> replayed_;
};
