/*
 * Picks the clip's frames for a point in time and puts their blended state on the matching cars.
 * StartPlayback sets the clip and takes over the scene's cars; each physics step then comes in
 * through UpdatePlayback, or straight to ApplyFrameAtTime while paused, and SeekTo jumps to a time
 * on request. replayed_ holds an entry for each car taken over, with what is needed to give it
 * back. StopPlayback serves both the clip's end and an early stop.
 */
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Replay/Ostrel_ReplayManager.h"
#include "game/Scripts/Replay/Ostrel_VehicleReplayRecorder.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using enum Ostrel_ReplayManager::ReplayState;

// Takes the clip by value, as StopRecording below can move the elements of RecordedClips. Every
// car in the scene is taken over, also one that the clip has no record of.
void Ostrel_ReplayManager::StartPlayback(Clip clip, float startTime) {
    if (!clip || clip->frames.empty()) return Ostrel::DebugLogError("Cannot play null or empty clip.");
    if (IsRecording()) StopRecording();
    RestoreVehicleControl();

    CurrentClip = clip;
    CurrentPlaybackTime = clip->ClampTime(startTime);
    for (Motra_CarController* vehicle : SceneVehicles())
        if (vehicle) TakeControl(*vehicle);
    SetState(Playing);
    Ostrel::DebugLog("Started playback: {}", clip->clipName);
    OnPlaybackStarted(clip);
}

void Ostrel_ReplayManager::PlayLastRecording() {
    if (RecordedClips.empty()) return Ostrel::DebugLogWarning("No recordings available.");
    StartPlayback(RecordedClips.back());
}

void Ostrel_ReplayManager::StopPlayback() {
    if (!CurrentClip) return;
    if (restoreControlAfterPlayback) RestoreVehicleControl();
    // RestoreVehicleControl has emptied the list, so entries are left only if control is not to be
    // restored. Those cars are freed from a hold and lose the replayed mark, but keep their
    // overrides.
    for (VehiclePlaybackState& vehicle : std::exchange(replayed_, {})) vehicle.Release();
    CurrentClip = nullptr;
    CurrentPlaybackTime = 0;
    SetState(Neutral);
    Ostrel::DebugLog("Stopped playback.");
    OnPlaybackCompleted();
}

void Ostrel_ReplayManager::PausePlayback() {
    if (CurrentState != Playing && CurrentState != Rewinding) return;
    SetState(Paused);
    OnPlaybackPaused(true);
}

void Ostrel_ReplayManager::ResumePlayback() {
    if (CurrentState != Paused) return;
    SetState(Playing);
    OnPlaybackPaused(false);
}

void Ostrel_ReplayManager::TogglePause() { CurrentState == Playing ? PausePlayback() : ResumePlayback(); }

void Ostrel_ReplayManager::StartRewind() {
    if (IsPlaying()) SetState(Rewinding);
}

void Ostrel_ReplayManager::StopRewind() {
    if (CurrentState == Rewinding) SetState(Playing);
}

void Ostrel_ReplayManager::SeekTo(float time) {
    if (!CurrentClip) return;
    CurrentPlaybackTime = CurrentClip->ClampTime(time);
    ApplyFrameAtTime(CurrentPlaybackTime);
}

void Ostrel_ReplayManager::UpdatePlayback(float delta) {
    const float time = CurrentPlaybackTime + delta;
    const bool ended = time >= TotalDuration();
    if (ended && !loopPlayback) return StopPlayback();

    // A loop starts again at 0 and drops the excess: in a 10 s clip, 9.99 s plus 0.02 s goes to 0,
    // not to 0.01.
    CurrentPlaybackTime = ended ? 0 : std::max(time, 0.f);
    // Rewinding past the start ends in Paused. The state changes before the frame is applied,
    // since ApplyFrameAtTime chooses between Hold and Drive by it.
    if (time < 0 && CurrentState == Rewinding) SetState(Paused);
    ApplyFrameAtTime(CurrentPlaybackTime);
    OnPlaybackProgress(PlaybackProgress());
}

void Ostrel_ReplayManager::ApplyFrameAtTime(float time) {
    if (!CurrentClip) return;
    const auto [a, b, alpha] = CurrentClip->FramesFor(time, interpolatePlayback);
    for (const Ostrel_VehicleFrameData& record : a->vehicleData) {
        Motra_CarController* vehicle = FindVehicleById(record.vehicleId, record.vehicleName);
        if (!vehicle) continue;
        // A car that is missing from the next frame is blended with its own record, which leaves
        // the state unchanged.
        const Ostrel_VehicleFrameData* next = b ? b->Find(record.vehicleId) : nullptr;
        const Ostrel_VehicleState state = record.BlendedWith(next ? *next : record, alpha);
        VehiclePlaybackState& replayed = TakeControl(*vehicle);  // it may be newer than the playback
        CurrentState == Paused ? replayed.Hold(state) : replayed.Drive(state);
    }
}

// An equal id wins even over a namesake earlier in the list; the first car of that name serves
// only if no id fits.
Motra_CarController* Ostrel_ReplayManager::FindVehicleById(int vehicleId, std::string_view vehicleName) {
    Motra_CarController* namesake = nullptr;
    for (Motra_CarController* vehicle : SceneVehicles()) {
        if (!vehicle) continue;
        if (vehicle->Id() == vehicleId) return vehicle;
        if (!namesake && vehicle->Object().name == vehicleName) namesake = vehicle;
    }
    return namesake;
}

// The reference holds until the next car is taken over, as emplace_back may move the entries.
Ostrel_ReplayManager::VehiclePlaybackState& Ostrel_ReplayManager::TakeControl(Motra_CarController& vehicle) {
    for (VehiclePlaybackState& known : replayed_)
        if (known.Is(vehicle)) return known;
    if (auto* own = vehicle.Object().Get<Ostrel_VehicleReplayRecorder>()) own->StopPlayback();
    return replayed_.emplace_back(vehicle, inputRecordMode);
}

void Ostrel_ReplayManager::RestoreVehicleControl() {
    for (VehiclePlaybackState& vehicle : replayed_) vehicle.RestoreControl();
    replayed_.clear();
}
