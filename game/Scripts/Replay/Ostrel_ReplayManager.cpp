/*
 * Runs the recording half of the replay manager and its state machine. Each physics step goes by
 * CurrentState: it captures a frame, moves playback on or back, or holds a paused one in place. A
 * recording grows in recording_ from StartRecording until StopRecording, which passes it to
 * RecordedClips as a shared clip. State changes go through SetState, which tells the listeners.
 */
#include "game/Scripts/Replay/Ostrel_ReplayManager.h"

#include "engine/core/Text.h"
#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using enum Ostrel_ReplayManager::ReplayState;

Ostrel_ReplayManager& Ostrel_ReplayManager::Instance() {
    if (Self* found = FirstInScene<Self>()) return *found;
    Ostrel::DebugLogWarning("Ostrel_ReplayManager not found in scene. Creating one...");
    return SceneObject::Create("Ostrel_ReplayManager").Add<Self>();
}

// A view of the scene manager's own list, not a copy. The loops over it test each entry for null.
std::span<const Ref<Motra_CarController>> Ostrel_ReplayManager::SceneVehicles() {
    return Motra_SceneManager::Instance().allVehicles;
}

void Ostrel_ReplayManager::OnCreate() {
    captureTimer_ = Ostrel_CaptureTimer(recordingFrameRate);
    if (FirstInScene<Self>() == this) return;
    Ostrel::DebugLogWarning("Duplicate Ostrel_ReplayManager detected. Destroying this instance.");
    Destroy(&Object());
}

void Ostrel_ReplayManager::OnPhysicsStep() {
    switch (CurrentState) {
        case Neutral: return;
        case Recording: return CaptureFrame();
        case Playing: return UpdatePlayback(Clock::FrameTime() * playbackSpeed);
        case Rewinding: return UpdatePlayback(-Clock::FrameTime() * playbackSpeed);
        // Applied anew at each step, so that a paused car stays put and a recorded one that joined
        // the scene meanwhile is held too.
        case Paused: return ApplyFrameAtTime(CurrentPlaybackTime);
    }
}

void Ostrel_ReplayManager::SetState(ReplayState newState) {
    // The new state is in place before the listeners run, so they can read it from the manager;
    // setting the same state again tells nobody.
    const ReplayState old = std::exchange(CurrentState, newState);
    if (old == newState) return;
    Ostrel::DebugLog("Replay state changed: {} -> {}", EnumName(old), EnumName(newState));
    OnReplayStateChanged(newState);
}

void Ostrel_ReplayManager::StartRecording(std::string clipName) {
    if (IsRecording()) return Ostrel::DebugLogWarning("Already recording. Stop current recording first.");
    StopPlayback();

    // Two clips begun within the same second get the same name; GetClip by name then finds the one
    // stored first.
    if (clipName.empty()) clipName = "Recording_" + Text::LocalTime("%Y%m%d_%H%M%S");
    // Has to exist before the state becomes Recording, because CaptureFrame uses it unchecked.
    recording_ = std::make_shared<Ostrel_ReplayClip>(clipName, recordingFrameRate, std::chrono::system_clock::now());
    captureTimer_.Restart();
    SetState(Recording);
    Ostrel::DebugLog("Started recording: {}", clipName);
    OnRecordingStarted();
}

void Ostrel_ReplayManager::CaptureFrame() {
    if (!captureTimer_.TakeTurn()) return;
    // Tested before the capture: with the default 300, the first turn that finds 300 s or more in
    // the clip ends the recording without adding a frame. StopRecording empties recording_, hence
    // the return.
    if (maxRecordingDuration > 0 && recording_->Duration() >= maxRecordingDuration) {
        Ostrel::DebugLog("Max recording duration reached.");
        StopRecording();
        return;
    }

    Ostrel_ReplayFrame frame{static_cast<float>(Clock::GameTime())};
    frame.vehicleData.reserve(recordAllVehicles ? SceneVehicles().size() : 1);
    for (const Motra_CarController* vehicle : SceneVehicles())
        if (vehicle && (recordAllVehicles || vehicle->IsControllableByPlayer()))
            frame.vehicleData.push_back(Ostrel_VehicleFrameData::Capture(*vehicle, inputRecordMode, recordLights));
    if (!frame.vehicleData.empty()) recording_->AddFrame(std::move(frame));
}

Ostrel_ReplayManager::Clip Ostrel_ReplayManager::StopRecording() {
    if (!IsRecording()) {
        Ostrel::DebugLogWarning("Not currently recording.");
        return nullptr;
    }
    const Clip clip = std::exchange(recording_, nullptr);
    clip->FinalizeRecording();
    // Stored before the state changes, so that listeners to either event find the clip in
    // RecordedClips.
    RecordedClips.push_back(clip);
    Ostrel::DebugLog("Stopped recording: {} ({} frames, {:.2f}s)", clip->clipName, clip->FrameCount(),
                     clip->Duration());
    SetState(Neutral);
    OnRecordingStopped(clip);
    return clip;
}

Ostrel_ReplayManager::Clip Ostrel_ReplayManager::ToggleRecording(std::string clipName) {
    if (IsRecording()) return StopRecording();
    StartRecording(std::move(clipName));
    return nullptr;
}

Ostrel_ReplayManager::Clip Ostrel_ReplayManager::GetClip(int index) const {
    return index >= 0 && index < std::ssize(RecordedClips) ? RecordedClips[index] : nullptr;
}

Ostrel_ReplayManager::Clip Ostrel_ReplayManager::GetClip(std::string_view clipName) const {
    const auto found = std::ranges::find(RecordedClips, clipName, &Ostrel_ReplayClip::clipName);
    return found != RecordedClips.end() ? *found : nullptr;
}

// Takes the clip by value, as a reference to an element of RecordedClips would change while
// std::erase shifts the rest. A clip that is not in the list gives false.
bool Ostrel_ReplayManager::DeleteClip(Clip clip) {
    if (clip == CurrentClip) StopPlayback();
    return std::erase(RecordedClips, clip) > 0;
}

void Ostrel_ReplayManager::ClearAllClips() {
    StopPlayback();
    RecordedClips.clear();
}
