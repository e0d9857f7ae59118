/*
 * Turns physics steps into recorded frames or into playback, with State deciding which. Recording
 * appends captures of one vehicle to clip_ at the pace of captureTimer_, and playback moves
 * PlaybackTime along and looks up the frames around it. Recording and playback end each other, so
 * both work on the same clip_ without overlap. Control of the vehicle lies in replayed_, which has
 * to be given back before it is taken again.
 */
#include "game/Scripts/Replay/Ostrel_VehicleReplayRecorder.h"

#include "engine/core/Text.h"
#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using enum Ostrel_VehicleReplayRecorder::RecorderState;

void Ostrel_VehicleReplayRecorder::OnCreate() {
    vehicle_ = Object().Get<Motra_CarController>();
    captureTimer_ = Ostrel_CaptureTimer(frameRate);
}

void Ostrel_VehicleReplayRecorder::OnPhysicsStep() {
    if (!vehicle_) return;
    switch (State) {
        case Neutral: return;
        case Recording: return CaptureFrame();
        case Playing: return UpdatePlayback(Clock::FrameTime() * playbackSpeed);
        case Paused: return ApplyFrame();
    }
}

// Playback is stopped first, since a vehicle under playback would record its own replay. The old
// clip is replaced, not emptied, so whoever still holds it keeps its frames.
void Ostrel_VehicleReplayRecorder::StartRecording() {
    if (State == Recording) return;
    StopPlayback();
    clip_ = std::make_shared<Ostrel_ReplayClip>(Object().name + Text::LocalTime("_%H%M%S"), frameRate);
    captureTimer_.Restart();
    State = Recording;
    Ostrel::DebugLog("[VehicleRecorder] Started recording: {}", Object().name);
    OnRecordingStarted();
}

void Ostrel_VehicleReplayRecorder::CaptureFrame() {
    if (!captureTimer_.TakeTurn()) return;
    // The limit is tested before a frame is added, so the capture that finds 300 s reached ends
    // the recording and adds nothing.
    if (maxDuration > 0 && Duration() >= maxDuration)
        StopRecording();
    else
        clip_->AddFrame({static_cast<float>(Clock::GameTime()),
                         {Ostrel_VehicleFrameData::Capture(*vehicle_, inputRecordMode, true)}});
}

Ostrel_VehicleReplayRecorder::Clip Ostrel_VehicleReplayRecorder::StopRecording() {
    if (State != Recording) return nullptr;
    State = Neutral;
    const Clip clip = clip_;  // a listener may start the next
    clip->FinalizeRecording();
    Ostrel::DebugLog("[VehicleRecorder] Stopped recording: {} frames, {:.2f}s", FrameCount(), Duration());
    OnRecordingStopped();
    return clip;
}

void Ostrel_VehicleReplayRecorder::StartPlayback() {
    if (FrameCount() == 0) return Ostrel::DebugLogWarning("[VehicleRecorder] No recording to play.");
    StartPlayback(clip_);
}

void Ostrel_VehicleReplayRecorder::StartPlayback(Clip clip) {
    if (!vehicle_ || !clip || clip->frames.empty()) return;
    // A running recording ends here, and its clip may be the very one passed in; it is finalized
    // before it plays.
    StopRecording();
    // Whoever holds the vehicle hands it back first, or its locked state would be the one to be restored.
    if (replayed_) replayed_->RestoreControl();
    if (Ostrel_ReplayManager* manager = FirstInScene<Ostrel_ReplayManager>()) manager->StopPlayback();

    clip_ = std::move(clip);
    PlaybackTime = 0;
    replayed_.emplace(*vehicle_, inputRecordMode);
    State = Playing;
    OnPlaybackStarted();
}

void Ostrel_VehicleReplayRecorder::StopPlayback() {
    if (!replayed_) return;
    replayed_->RestoreControl();
    replayed_.reset();
    State = Neutral;
    OnPlaybackStopped();
}

void Ostrel_VehicleReplayRecorder::Pause() {
    if (State == Playing) State = Paused;
}

void Ostrel_VehicleReplayRecorder::Resume() {
    if (State == Paused) State = Playing;
}

void Ostrel_VehicleReplayRecorder::SeekTo(float time) {
    if (!clip_ || !vehicle_) return;
    PlaybackTime = clip_->ClampTime(time);
    ApplyFrame();
}

void Ostrel_VehicleReplayRecorder::ClearRecording() {
    if (State == Neutral) clip_ = nullptr;
}

// A loop restarts at exactly 0 and drops the overshoot: 10.02 s in a clip of 10 s becomes 0, not
// 0.02.
void Ostrel_VehicleReplayRecorder::UpdatePlayback(float delta) {
    PlaybackTime += delta;
    if (PlaybackTime >= Duration()) {
        if (!loop) return StopPlayback();
        PlaybackTime = 0;
    }
    ApplyFrame();
}

void Ostrel_VehicleReplayRecorder::ApplyFrame() {
    const auto [a, b, alpha] = clip_->FramesFor(PlaybackTime, interpolate);
    if (!a || a->vehicleData.empty()) return;
    // Without a usable second frame, the first is blended with itself, which leaves it as it is
    // for any alpha.
    const Ostrel_ReplayFrame& next = b && !b->vehicleData.empty() ? *b : *a;
    const Ostrel_VehicleState state = a->vehicleData.front().BlendedWith(next.vehicleData.front(), alpha);

    // Seeking without a playback only places the vehicle; its driver keeps control.
    if (!replayed_) return Ostrel_ReplayedVehicle::Place(*vehicle_, state);
    State == Paused ? replayed_->Hold(state) : replayed_->Drive(state);
}
