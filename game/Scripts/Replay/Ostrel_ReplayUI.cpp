/*
 * Connects the replay panel's widgets and keys to the replay manager. SetupUI subscribes to the
 * widgets once; the manager's events are heard while the component is enabled and update the state
 * caption, slider and clip list, whereas the time text and the offered buttons are refreshed in
 * each frame that the panel shows. isDraggingSlider decides who leads: while it is set the slider
 * moves the playback, otherwise the playback moves the slider.
 */
#include "game/Scripts/Replay/Ostrel_ReplayUI.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/Slider.h"

using enum Ostrel_ReplayManager::ReplayState;

namespace {

const char* StateCaption(Ostrel_ReplayManager::ReplayState state) {
    switch (state) {
        case Recording: return "<color=red>RECORDING</color>";
        case Playing: return "<color=green>PLAYING</color>";
        case Paused: return "<color=yellow>PAUSED</color>";
        case Rewinding: return "<color=cyan>REWINDING</color>";
        default: return "READY";
    }
}

/// "01:05.3".
std::string Timecode(float seconds) {
    // Rounds to milliseconds first, so that 65.2999 s becomes 65300 and does not lose a tenth; the
    // division then cuts to 653 tenths. 653 / 600 is 1 minute, 65 % 60 is 5 seconds and 653 % 10
    // is 3 tenths.
    const int tenths = RoundToInt(seconds * 1000) / 100;
    return fmt::format("{:02}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

std::string TimeCaption(const Ostrel_ReplayManager& manager) {
    const size_t clips = manager.RecordedClips.size();
    if (manager.IsPlaying()) return Timecode(manager.CurrentPlaybackTime) + " / " + Timecode(manager.TotalDuration());
    if (manager.IsRecording()) return fmt::format("REC: {} clips", clips);
    return clips == 0 ? "No recordings" : fmt::format("{} clip(s) available", clips);
}

void Offer(Interactive* control, bool offered) {
    if (control) control->interactable = offered;
}

}  // namespace

void Ostrel_ReplayUI::SetupUI() {
    const auto attach = [this](Button* button, void (Self::*action)()) {
        if (button) button->onClick.Subscribe(this, action);
    };
    attach(recordButton, &Self::OnRecordButtonClicked);
    attach(playButton, &Self::OnPlayButtonClicked);
    attach(pauseButton, &Self::OnPauseButtonClicked);
    attach(stopButton, &Self::OnStopButtonClicked);
    attach(rewindButton, &Self::OnRewindButtonClicked);
    if (progressSlider) SetupSlider();
    if (speedDropdown) SetupSpeeds();
    if (recordingIndicator) recordingIndicator->SetActive(false);
}

void Ostrel_ReplayUI::SetupSlider() {
    progressSlider->onChanged.Subscribe(this, &Self::OnSliderValueChanged);
    auto& pointer = progressSlider->Object().GetOrAdd<PointerRelay>();
    pointer.onUp.Subscribe(this, [this] { isDraggingSlider = false; });
    pointer.onDown.Subscribe(this, [this] {
        // A press on a slider that is not offered must not seek. The flag is set before the call
        // below, which ignores values while it is off.
        isDraggingSlider = progressSlider->IsInteractable();
        OnSliderValueChanged(progressSlider->Value());  // the slider has jumped to the pointer already
    });
}

void Ostrel_ReplayUI::SetupSpeeds() {
    std::vector<std::string> captions;
    for (const float speed : speedOptions) captions.push_back(fmt::format("{}x", speed));
    speedDropdown->SetOptions(std::move(captions));
    // The dropdown keeps the order of speedOptions: by default 1 stands at index 2, and
    // OnSpeedChanged turns an index back into its speed.
    speedDropdown->SetValueSilently(std::ranges::find(speedOptions, 1) - speedOptions.begin());
    speedDropdown->onChanged.Subscribe(this, &Self::OnSpeedChanged);
}

void Ostrel_ReplayUI::OnEnable() {
    Ostrel_ReplayManager::OnReplayStateChanged.Subscribe(this, &Self::OnStateChanged);
    Ostrel_ReplayManager::OnPlaybackProgress.Subscribe(this, &Self::OnPlaybackProgress);
    Ostrel_ReplayManager::OnRecordingStopped.Subscribe(this, &Self::RefreshClipList);
}

// The events are static and outlive this component, so without this they would go on calling it
// once it is disabled or destroyed.
void Ostrel_ReplayUI::OnDisable() {
    Ostrel_ReplayManager::OnReplayStateChanged.Unsubscribe(this);
    Ostrel_ReplayManager::OnPlaybackProgress.Unsubscribe(this);
    Ostrel_ReplayManager::OnRecordingStopped.Unsubscribe(this);
}

void Ostrel_ReplayUI::OnFrame() {
    if (Input::KeyPressed(togglePanelKey)) TogglePanel();
    // The keys call the button handlers even while RefreshButtons does not offer the buttons, so
    // the manager's own checks decide. F5 during playback, for instance, ends it and starts a
    // recording.
    if (Input::KeyPressed(recordKey)) OnRecordButtonClicked();
    if (Input::KeyPressed(playKey)) OnPlayButtonClicked();
    if (Input::KeyPressed(pauseKey)) OnPauseButtonClicked();

    if (replayPanel && !replayPanel->IsActive()) return;
    if (timeText) timeText->SetText(TimeCaption(Manager()));
    RefreshButtons();
}

void Ostrel_ReplayUI::SetPanelShown(bool shown) {
    if (replayPanel) replayPanel->SetActive(shown);
    if (!shown) isDraggingSlider = false;  // a hidden slider hears of no release
}

void Ostrel_ReplayUI::OnRewindButtonClicked() {
    Manager().CurrentState == Rewinding ? Manager().StopRewind() : Manager().StartRewind();
}

void Ostrel_ReplayUI::OnSliderValueChanged(float value) {
    // Values that come without a drag are ignored. Dragged to 0.25 in a 40 s clip, the slider
    // seeks to 10 s.
    if (isDraggingSlider) Manager().SeekToNormalized(value);
}

void Ostrel_ReplayUI::OnSpeedChanged(int index) {
    if (index >= 0 && index < std::ssize(speedOptions)) Manager().playbackSpeed = speedOptions[index];
}

void Ostrel_ReplayUI::OnStateChanged(ReplayState state) {
    if (stateText) stateText->SetText(StateCaption(state));
    if (recordingIndicator) recordingIndicator->SetActive(state == Recording);
    // A stop sends no last progress, so the slider is put back to 0 here.
    if (state == Neutral) OnPlaybackProgress(0);
}

void Ostrel_ReplayUI::OnPlaybackProgress(float progress) {
    // Left alone during a drag, or playback would pull the handle away from the pointer.
    if (progressSlider && !isDraggingSlider) progressSlider->SetValueSilently(progress);
}

void Ostrel_ReplayUI::RefreshButtons() {
    const Ostrel_ReplayManager& manager = Manager();
    const bool playing = manager.IsPlaying();
    // Stays offered while recording, as the same button ends it.
    Offer(recordButton, !playing);
    Offer(playButton, !playing && !manager.IsRecording() && !manager.RecordedClips.empty());
    Offer(pauseButton, playing);
    Offer(stopButton, playing);
    Offer(rewindButton, playing);
    Offer(progressSlider, playing);
    if (recordButtonText) recordButtonText->SetText(manager.IsRecording() ? "Stop Rec" : "Record");
    if (pauseButtonText) pauseButtonText->SetText(manager.CurrentState == Paused ? "Resume" : "Pause");
}

void Ostrel_ReplayUI::RefreshClipList() {
    if (!clipListContainer || !clipItemPrefab) return;
    for (SceneObject* item : clipListContainer->Children()) Destroy(item);
    for (const Ostrel_ReplayManager::Clip& clip : Manager().RecordedClips) {
        SceneObject& item = clipItemPrefab->Instantiate({.parent = clipListContainer});
        if (Label* label = item.GetInChildren<Label>(Search::InactiveToo))
            label->SetText(fmt::format("{} ({:.1f}s)", clip->clipName, clip->Duration()));
        // The handler keeps its own share of the clip, which thus stays playable after leaving
        // RecordedClips; a reference into that vector would not outlast its growth.
        if (Button* button = item.Get<Button>())
            button->onClick.Subscribe(this, [clip] { Manager().StartPlayback(clip); });
    }
}
