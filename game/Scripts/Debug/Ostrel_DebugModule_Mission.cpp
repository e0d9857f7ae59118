/*
 * Starts, ends and alters missions from a debug tab, and shows the current one with running
 * totals. The handlers are bound once, in OnInitialize, and look up the mission anew when they
 * run, because it may have changed or ended since the last refresh. OnModuleUpdate rewrites the
 * readouts and then allows or blocks the controls to suit the game's state. Auto-complete is a
 * routine of its own and doesn't depend on those refreshes.
 */
#include "game/Scripts/Debug/Ostrel_DebugModule_Mission.h"

#include "engine/core/Text.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Others/Motra_Math.h"

using namespace Ostrel_DebugControls;
using Ostrel::DebugLog;

namespace {

constexpr float kRefreshInterval = 0.25f, kFirstOverride = 90;  // s
constexpr float kAutoSkipReach = 50;                            // m
constexpr float kAutoSkipInterval = 0.5f;                       // game s

Ostrel_GameplayManager* Game() { return Ostrel_DebugPanel::GameplayManager(); }

/// Nothing if the mission points nowhere.
std::optional<float> DistanceToTarget(const AOstrel_Mission* mission) {
    // A default Vec3 stands for no target, so a mission that points exactly there counts as
    // pointing nowhere.
    if (!mission || mission->currentTarget == Vec3()) return {};
    const Ostrel_Player* player = Ostrel_DebugPanel::LocalPlayer();
    return Distance(player ? player->Object().Position() : Vec3(), mission->currentTarget);
}

std::string Summarize(const AOstrel_Mission& mission) {
    return fmt::format("Mission: {}\nReward: ${}\nTime: {}\nProgress: {:.0f}%", mission.Object().name, mission.reward,
                       mission.timeLimited ? Ostrel_DebugModule_Mission::FormatTime(mission.time) : "Unlimited",
                       std::max(mission.percentage, 0.f));
}

std::string DescribeObjectives(const AOstrel_Mission& mission) {
    std::string text = fmt::format("Objectives:\nMission: {}\n", mission.missionStartInfo);
    // A negative percentage means that no progress is given. The line is left out here, whereas
    // Summarize shows 0%.
    if (mission.percentage >= 0) text += fmt::format("Progress: {:.0f}%\n", mission.percentage);
    if (const auto metres = DistanceToTarget(&mission)) text += fmt::format("Distance to target: {:.0f}m", *metres);
    return text;
}

}  // namespace

// Null without a manager as well as without a mission. A mission from here thus proves that Game()
// is there, and the timer handlers use Game() unchecked on the strength of it.
AOstrel_Mission* Ostrel_DebugModule_Mission::CurrentMission() { return Game() ? Game()->currentMission : nullptr; }

bool Ostrel_DebugModule_Mission::IsMultiplayerSessionActive() { return Ostrel::IsMultiplayer(); }

std::string Ostrel_DebugModule_Mission::FormatTime(float seconds) {
    // Fractions are cut off and minutes don't roll over into hours: 90.9 gives 01:30, and 3725
    // gives 62:05.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string Ostrel_DebugModule_Mission::GetMissionStatus() {
    const AOstrel_Mission* mission = CurrentMission();
    if (!mission) return "None";
    // Tested before the percentage, so a mission whose object is switched off reads as inactive
    // even at 100.
    if (!mission->Object().IsActiveSelf()) return "<color=gray>Inactive</color>";
    if (mission->percentage >= 100) return "<color=green>Completed</color>";
    return mission->percentage >= 0 ? "<color=yellow>In Progress</color>" : "<color=white>Active</color>";
}

// Controls

void Ostrel_DebugModule_Mission::OnInitialize() {
    moduleName = "Missions";
    // Empty entries get no row, so a row isn't always an index into allMissions. With A, null, B
    // the rows hold 0 and 2, and choosing the second starts mission 2. Without a manager there are
    // no rows, and Chosen gives -1.
    if (const Ostrel_MissionObjectiveManager* registry = Ostrel_MissionObjectiveManager::Instance())
        missionRows_ = ListNamed(missionDropdown, registry->allMissions, [](const AOstrel_Mission* mission) {
            return mission ? &mission->Object().name : nullptr;
        });
    // Set silently, so opening the tab overrides no timer; the text beside the slider has to be
    // written by hand for the same reason.
    SetUp(timerSlider, 1, 180, kFirstOverride);
    Write(timerText, FormatTime(kFirstOverride));
    BindControls();
}

void Ostrel_DebugModule_Mission::BindControls() {
    OnClick(startMissionButton, this, [this] { debugPanel->StartMission(Chosen(missionDropdown, missionRows_)); });
    OnClick(completeMissionButton, debugPanel.Get(), &Ostrel_DebugPanel::CompleteCurrentMission);
    OnClick(failMissionButton, debugPanel.Get(), &Ostrel_DebugPanel::FailCurrentMission);
    OnClick(cancelMissionButton, this, [] { Ostrel_DebugPanel::EndMission(false, "Mission cancelled"); });
    OnClick(skipCheckpointButton, this, &Self::SkipCurrentCheckpoint);
    OnClick(teleportToObjectiveButton, this, &Self::TeleportToObjective);
    OnClick(applyRewardButton, this, &Self::ApplyReward);
    OnChange(timerSlider, this, &Self::OverrideTimer);
    OnChange(infiniteTimerToggle, this, &Self::SetInfiniteTimer);
    OnChange(autoCompleteToggle, this, &Self::SetAutoComplete);
}

void Ostrel_DebugModule_Mission::ApplyReward() {
    const std::optional<int> reward = rewardOverrideInput ? Text::ToInt(rewardOverrideInput->GetText()) : std::nullopt;
    // Text that yields no number leaves the reward as it was, as does a missing field or mission.
    if (!reward || !CurrentMission()) return;
    CurrentMission()->reward = *reward;
    DebugLog("Mission reward set to: {}", *reward);
}

void Ostrel_DebugModule_Mission::OverrideTimer(float seconds) {
    const AOstrel_Mission* mission = CurrentMission();
    if (!mission || !mission->timeLimited) return;
    // A multiplayer mission takes the override itself; for the others the limit lies with the
    // gameplay manager.
    if (auto* contest = mission->As<AOstrel_MultiplayerMissionBase>())
        contest->SetTimerOverride(seconds);
    else
        Game()->timeLimit = seconds;
    Write(timerText, FormatTime(seconds));
}

void Ostrel_DebugModule_Mission::SetInfiniteTimer(bool on) {
    const AOstrel_Mission* mission = CurrentMission();
    if (!mission) return;
    if (auto* contest = mission->As<AOstrel_MultiplayerMissionBase>()) {
        contest->SetInfiniteTimer(on);
    } else if (on) {
        // A negative limit is the mark of an endless timer, and UpdateControlStates reads it back
        // as such.
        Game()->timeLimit = -1;
        DebugLog("Infinite timer enabled");
    } else if (mission->timeLimited && mission->time > 0) {
        // Switching back gives the mission's full time again, not what was left: one of 120 s
        // restarts its limit at 120.
        Game()->timeLimit = mission->time;
        DebugLog("Infinite timer disabled - restored to: {}s", mission->time);
    }
    Allow(timerSlider, !on);
}

void Ostrel_DebugModule_Mission::SetAutoComplete(bool on) {
    // The old routine goes first, so switching on twice never leaves two of them skipping
    // checkpoints.
    autoComplete_.Stop();
    if (on) autoComplete_ = Start(AutoCompleteObjectives());
    DebugLog("Auto-complete mode: {}", Text::Of(on));
}

Routine Ostrel_DebugModule_Mission::AutoCompleteObjectives() {
    while (autoCompleteToggle && autoCompleteToggle->IsOn()) {
        // No target gives no distance and so no skip. A target 49 m away is skipped, one at
        // exactly 50 m is not.
        if (const auto metres = DistanceToTarget(CurrentMission()); metres && *metres < kAutoSkipReach)
            SkipCurrentCheckpoint();
        co_await Seconds(kAutoSkipInterval);
    }
}

// Totals

void Ostrel_DebugModule_Mission::OnModuleActivated() {
    OnModuleDeactivated();  // it may have been active already
    // Subscribed only while the tab is selected, so the totals leave out missions that start or
    // end while another tab is chosen.
    Ostrel_Events::OnMissionStarted.Subscribe(this, &Self::CountStart);
    Ostrel_Events::OnMissionCompleted.Subscribe(this, &Self::CountEnd);
}

void Ostrel_DebugModule_Mission::OnModuleDeactivated() {
    Ostrel_Events::OnMissionStarted.Unsubscribe(this);
    Ostrel_Events::OnMissionCompleted.Unsubscribe(this);
}

void Ostrel_DebugModule_Mission::CountStart() {
    ++missionsStarted;
    DebugLog("Mission started event detected");
}

void Ostrel_DebugModule_Mission::CountEnd() {
    ++missionsCompleted;
    // Takes the reward as it stands when the event comes, including one set by ApplyReward. A
    // negative reward adds nothing, and without a current mission only the count rises.
    if (const AOstrel_Mission* mission = CurrentMission()) totalRewardsEarned += std::max(mission->reward, 0);
    DebugLog("Mission completed event detected");
}

std::string Ostrel_DebugModule_Mission::DescribeTotals() const {
    // The factor 100.f makes the division a fractional one: 2 completed of 3 started gives 66.7%.
    return fmt::format("Mission Stats:\nStarted: {}\nCompleted: {}\nCompletion Rate: {:.1f}%\nTotal Rewards: ${}",
                       missionsStarted, missionsCompleted, SafeDivide(missionsCompleted * 100.f, missionsStarted),
                       totalRewardsEarned);
}

// Readouts

void Ostrel_DebugModule_Mission::OnModuleUpdate() {
    // The timer is made due when the tab is enabled, so the first frame in view fills the readouts
    // without waiting a quarter of a second.
    if (!updateTimer.Tick(kRefreshInterval)) return;
    const AOstrel_Mission* mission = CurrentMission();
    Write(currentMissionText, mission ? Summarize(*mission) : "No active mission");
    Write(objectivesText, mission ? DescribeObjectives(*mission) : "Objectives:\n(No active mission)");
    Write(missionStatsText, DescribeTotals());
    // SkipCaption is asked even when there is no mission, so it has to accept null. Its own null
    // means that there is nothing to skip, and it blocks the button below too.
    Write(skipCheckpointButtonText, SkipCaption(mission) ? SkipCaption(mission) : "Skip");
    UpdateControlStates();
}

void Ostrel_DebugModule_Mission::UpdateControlStates() {
    const AOstrel_Mission* mission = Ostrel_DebugPanel::RunningMission();
    // During the countdown a mission is running but not yet live, so it can neither be started
    // again nor ended, skipped or retimed from here.
    const bool live = mission && Game()->gameState != Ostrel_GameStates::GameState::Countdown;
    const bool alone = !IsMultiplayerSessionActive();
    const bool timed = live && mission->timeLimited;
    // Each run begins with its timer on, whatever the switch said during the last one.
    const bool infinite = live && Game()->timeLimit < 0;

    Allow(startMissionButton, !mission);
    for (Button* ending : {completeMissionButton, failMissionButton, cancelMissionButton}) Allow(ending, live);
    Allow(skipCheckpointButton, live && alone && SkipCaption(mission));
    Allow(teleportToObjectiveButton, live && DistanceToTarget(mission));
    Allow(timerSlider, timed && !infinite);
    Allow(infiniteTimerToggle, live);
    // Mirrored silently, or each refresh that changed the switch would run SetInfiniteTimer and
    // write the limit again.
    Mirror(infiniteTimerToggle, infinite);
    Allow(autoCompleteToggle, live && alone);
    // Blocking the switch wouldn't stop a routine that already runs. Its loop goes on while the
    // switch is on, so a multiplayer session has to turn it off.
    if (autoCompleteToggle && !alone) autoCompleteToggle->SetOn(false);
}
