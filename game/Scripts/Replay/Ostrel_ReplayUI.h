/*
 * Declares the component through which the player works the replay manager. Buttons and keys share
 * the public click handlers, which pass the request on to the manager and keep no playback state
 * here. What the widgets show comes back by the manager's events and by a refresh in OnFrame.
 */
#pragma once

#include "game/Scripts/Replay/Ostrel_ReplayManager.h"

class Button;
class Dropdown;
class Label;
class Slider;
class Template;

/// The replay's panel and keys. It sits outside `replayPanel`, as the keys work while that is hidden. Any widget may be
/// left out.
class Ostrel_ReplayUI : public Component {
    COMPONENT(Ostrel_ReplayUI, Component)
public:
    // If left out, OnFrame goes on refreshing as if the panel were shown.
    Ref<SceneObject> replayPanel;
    Ref<Label> stateText, timeText;
    Ref<Button> recordButton;
    Ref<Label> recordButtonText;
    Ref<SceneObject> recordingIndicator;
    Ref<Button> playButton, pauseButton;
    Ref<Label> pauseButtonText;
    Ref<Button> stopButton, rewindButton;
    Ref<Slider> progressSlider;
    Ref<Dropdown> speedDropdown;
    Ref<SceneObject> clipListContainer;
    Shared<Template> clipItemPrefab;  ///< a button with a label
    std::string togglePanelKey = "R", recordKey = "F5", playKey = "F6", pauseKey = "F7";
    // Set by a press on the slider, cleared by the release or when the panel is hidden.
    bool isDraggingSlider = false;
    // An entry's index is also its place in the dropdown, whose captions are made once, in
    // SetupSpeeds.
    std::vector<float> speedOptions{0.25f, 0.5f, 1, 1.5f, 2, 4};

    void OnRecordButtonClicked() { Manager().ToggleRecording(); }
    void OnPlayButtonClicked() { Manager().PlayLastRecording(); }
    void OnPauseButtonClicked() { Manager().TogglePause(); }
    void OnStopButtonClicked() { Manager().StopPlayback(); }
    void OnRewindButtonClicked();
    void OnSliderValueChanged(float value);
    void OnSpeedChanged(int index);

    // Without a panel this comes down to hiding, which then just ends a drag.
    void TogglePanel() { SetPanelShown(replayPanel && !replayPanel->IsActiveSelf()); }
    void ShowPanel() { SetPanelShown(true); }
    void HidePanel() { SetPanelShown(false); }

    FIELDS(replayPanel, stateText, timeText, recordButton, recordButtonText, recordingIndicator, playButton,
           pauseButton, pauseButtonText, stopButton, rewindButton, progressSlider, speedDropdown, clipListContainer,
           clipItemPrefab, togglePanelKey, recordKey, playKey, pauseKey, isDraggingSlider, speedOptions)

private:
    using ReplayState = Ostrel_ReplayManager::ReplayState;

    // Looked up anew at each use rather than stored, and created if the scene has none.
    static Ostrel_ReplayManager& Manager() { return Ostrel_ReplayManager::Instance(); }

    void OnCreate() override { SetupUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void SetupUI();
    void SetupSlider();
    void SetupSpeeds();
    void SetPanelShown(bool shown);

    void OnStateChanged(ReplayState state);
    void OnPlaybackProgress(float progress);
    void RefreshButtons();
    void RefreshClipList();
};
