#pragma once

#include "game/Scripts/Debug/Ostrel_DebugModule.h"

class AOstrel_Mission;

/// Starts and ends missions, changes their time and reward, and skips or jumps to their objectives. It counts the
/// missions that start and end while it is the selected tab.
class Ostrel_DebugModule_Mission : public Ostrel_DebugModule {
    COMPONENT(Ostrel_DebugModule_Mission, Ostrel_DebugModule)
public:
    Ref<Dropdown> missionDropdown;
    Ref<Button> startMissionButton, completeMissionButton, failMissionButton, cancelMissionButton;
    Ref<Button> skipCheckpointButton, teleportToObjectiveButton, applyRewardButton;
    Ref<Slider> timerSlider;
    Ref<Toggle> infiniteTimerToggle, autoCompleteToggle;
    Ref<TextField> rewardOverrideInput;
    Ref<Label> currentMissionText, objectivesText, missionStatsText, skipCheckpointButtonText, timerText;
    int raceWaypointsToSkip = 8;

    int missionsStarted = 0;
    int missionsCompleted = 0, totalRewardsEarned = 0;  ///< won or lost

    /// The next gate or cone, or some of the suspect's health. Not in a room.
    void SkipCurrentCheckpoint();
    /// In a race, some waypoints ahead.
    void TeleportToObjective();
    /// "01:30".
    static std::string FormatTime(float seconds);
    static bool IsMultiplayerSessionActive();
    static std::string GetMissionStatus();

    FIELDS(missionDropdown, startMissionButton, completeMissionButton, failMissionButton, cancelMissionButton,
           skipCheckpointButton, teleportToObjectiveButton, applyRewardButton, timerSlider, infiniteTimerToggle,
           autoCompleteToggle, rewardOverrideInput, currentMissionText, objectivesText, missionStatsText,
           skipCheckpointButtonText, timerText, raceWaypointsToSkip, missionsStarted, missionsCompleted,
           totalRewardsEarned)

private:
    void OnInitialize() override;
    void OnModuleActivated() override;
    void OnModuleDeactivated() override;
    void OnModuleUpdate() override;
    void BindControls();
    void CountStart();
    void CountEnd();

    /// Free roam counts as one.
    static AOstrel_Mission* CurrentMission();
    /// On the skip button; null for a mission with nothing to skip.
    static const char* SkipCaption(const AOstrel_Mission* mission);
    std::string DescribeTotals() const;
    void UpdateControlStates();

    void ApplyReward();
    void OverrideTimer(float seconds);
    void SetInfiniteTimer(bool on);
    void SetAutoComplete(bool on);
    Routine AutoCompleteObjectives();

    std::vector<int> missionRows_;
    RoutineHandle autoComplete_;
};
