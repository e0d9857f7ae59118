/*
 * Fills the board above a marker and writes the prompts for the player who stands in it.
 * UpdateMarkerUI writes the texts that depend on the mission and ends in ShowState, which redraws
 * what changes with the marker's state: status text, light and mesh look. CountCrowd feeds the
 * status, the look and the prompts, so they agree on who is in the marker. Nothing here changes
 * logicalState_; the cooldown is only counted down for display, and the reminder routine repeats a
 * complaint until the crowd fits.
 */
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerMarkerUI.h"
#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Data/Motra_Settings.h"

namespace {

// A canvas 300 units wide comes out 3 m wide in the world.
constexpr float kBoardHeight = 3, kBoardScale = 0.01f;  // m, m to a canvas unit
constexpr float kTurnRate = 8;                          // per second
constexpr float kReminderInterval = 5;                  // s

/// An empty text hides the label.
void Write(Label* label, std::string_view text) {
    if (!label) return;
    label->SetText(text);
    label->Object().SetActive(!text.empty());
}

// Fractions of a second are dropped and seconds are padded after a colon: 59.9 gives "Time: 59s",
// 65 gives "Time: 1:05". A mission without a limit gives an empty text, which hides the label.
std::string TimeLimitText(const AOstrel_Mission& mission) {
    if (!mission.timeLimited) return "";
    const int seconds = RoundToInt(std::floor(mission.time));
    return seconds < 60 ? fmt::format("Time: {}s", seconds) : fmt::format("Time: {}:{:02}", seconds / 60, seconds % 60);
}

std::string RewardText(const AOstrel_Mission& mission) {
    return mission.rewardPlayer && mission.reward > 0 ? "$" + Text::Grouped(mission.reward) : "";
}

}  // namespace

// Strips one prefix and the suffix, then puts a space before a capital that does not follow
// another capital. A run of capitals therefore stays joined to the next word: "GPSRun" is left as
// it is, while "FreeRoam" becomes "Free Roam".
std::string Ostrel_Marker_MultiplayerMission::FormatMissionType(std::string_view typeName) {
    constexpr std::string_view kLongPrefix = "Ostrel_MissionObjective_", kPrefix = "Ostrel_", kSuffix = "_MP";
    // The long prefix begins with the short one, so it is tried first; otherwise
    // "MissionObjective_" would stay in the text.
    if (typeName.starts_with(kPrefix))
        typeName.remove_prefix((typeName.starts_with(kLongPrefix) ? kLongPrefix : kPrefix).size());
    if (typeName.ends_with(kSuffix)) typeName.remove_suffix(kSuffix.size());

    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    std::string words;
    for (char letter : typeName) {
        if (isCapital(letter) && !words.empty() && !isCapital(words.back())) words += ' ';
        words += letter;
    }
    return words;
}

// The board

void Ostrel_Marker_MultiplayerMission::InitializeUI() {
    // Without a prefab both instantiatedUI_ and board_ stay null, and the marker works on without
    // a board; that is why the methods below test them before use.
    if (!uiPrefab)
        return Ostrel::DebugLogWarning("Marker {} has no UI prefab assigned! UI will not be displayed.", Object().name);
    instantiatedUI_ = &uiPrefab->Instantiate({&Object(), Pose{Object().Position() + kUp * kBoardHeight}});
    instantiatedUI_->name = "Ostrel_UI_MarkerCanvas (Instantiated)";
    // Dividing by the marker's own scale keeps the board the same size in the world: under a
    // marker scaled by 2 the local scale is 0.005, which comes out as 0.01 again.
    instantiatedUI_->SetLocalScale(kBoardScale / Object().Scale());
    board_ = instantiatedUI_->Get<Ostrel_UI_MultiplayerMarkerUI>();
    if (!board_)
        Ostrel::DebugLogError(
            "Marker {}: UI prefab is missing Ostrel_UI_MultiplayerMarkerUI component! Please recreate the prefab using "
            "the editor button.",
            Object().name);
}

// Turns the board's forward axis away from the camera, so that its face is read from the camera's
// side. Height is left out of the direction, which keeps the board upright.
void Ostrel_Marker_MultiplayerMission::FaceCamera() const {
    const Camera* camera = Camera::Main();
    if (!instantiatedUI_ || !camera) return;
    const Vec3 away = Flat(instantiatedUI_->Position() - camera->Object().Position());
    // A camera straight above or below the board leaves no horizontal direction to look along, so
    // the last rotation is kept.
    if (LengthSquared(away) < 1e-10f) return;
    // Covers a share of the remaining angle each frame, about 13% at 60 frames per second (8 /
    // 60), so the turn slows as it nears its goal.
    instantiatedUI_->SetRotation(Slerp(instantiatedUI_->Rotation(), LookAlong(away), Clock::FrameTime() * kTurnRate));
}

// Runs the displayed time down between the values that CoolDown or the master's stream set.
// Reaching zero does not end the cooldown; the label just disappears until the state changes.
void Ostrel_Marker_MultiplayerMission::CountCooldown() {
    if (IsOnCooldown()) remainingCooldown_ = std::max(0.f, remainingCooldown_ - Clock::FrameTime());
    if (!board_) return;
    const bool counting = IsOnCooldown() && remainingCooldown_ > 0;
    // Rounded up, so 14.2 s reads "Cooldown 15s" and the label never shows 0.
    Write(board_->cooldownCountdownText, counting ? fmt::format("Cooldown {}s", std::ceil(remainingCooldown_)) : "");
}

void Ostrel_Marker_MultiplayerMission::UpdateMarkerUI() {
    if (board_) {
        Write(board_->missionNameText, mission ? missionName : "No Mission");
        Write(board_->missionTypeText, mission ? FormatMissionType(mission->Type().name) : "");
        Write(board_->missionDescriptionText, mission ? missionDescription : "");
        Write(board_->timeLimitText, mission ? TimeLimitText(*mission) : "");
        Write(board_->rewardText, mission ? RewardText(*mission) : "");
    }
    ShowState();
}

void Ostrel_Marker_MultiplayerMission::ShowState() {
    // Keeps the mission status that this drawing is based on.
    shownOnMission_ = IsLocalPlayerOnMission();
    const Look look = CurrentLook();
    if (visualEffects_) visualEffects_->SetMarkerState(look);
    if (!board_) return;
    Write(board_->playerStatusText, mission ? PlayerStatus() : "");
    // While the local player is on a mission elsewhere the meshes look disabled, but the light
    // takes the cooldown colour. The light's disabled colour is left for a marker without a
    // mission.
    if (Image* light = board_->interactionStatusImage)
        light->color = GetStatusColor(!mission ? Look::Disabled : look == Look::Disabled ? Look::Cooldown : look);
}

// A run in progress comes before the head count, because the participants have left the marker by
// then. With one player present and a minimum of 2 the text is "1/2 Min Players".
std::string Ostrel_Marker_MultiplayerMission::PlayerStatus() const {
    if (!Ostrel::IsMultiplayer()) return "";
    if (IsMissionInProgress()) return "Mission In Progress";
    if (!Ostrel_NetworkManager::Instance()) return "Network Error";
    const Crowd crowd = CountCrowd();
    if (crowd.TooMany()) return fmt::format("{}/{} Max Players", crowd.Count(), crowd.maximum);
    if (crowd.TooFew()) return fmt::format("{}/{} Min Players", crowd.Count(), crowd.minimum);
    return fmt::format("{} Players Ready", crowd.Count());
}

// The order of the tests is the priority. Cooldown and a run in progress win over the local
// player's own mission, so a participant sees InProgress and not Disabled. The crowd affects the
// look only for a player inside the zone in a room; too many players borrow the cooldown look.
Ostrel_Marker_MultiplayerMission::Look Ostrel_Marker_MultiplayerMission::CurrentLook() const {
    if (IsOnCooldown()) return Look::Cooldown;
    if (IsMissionInProgress()) return Look::InProgress;
    if (IsLocalPlayerOnMission()) return Look::Disabled;
    if (!playerInZone_ || !Ostrel::IsMultiplayer() || !Ostrel_NetworkManager::Instance()) return Look::Available;
    const Crowd crowd = CountCrowd();
    return crowd.TooMany() ? Look::Cooldown : crowd.TooFew() ? Look::WaitingPlayers : Look::Available;
}

Color Ostrel_Marker_MultiplayerMission::GetStatusColor(Look look) const {
    // Without an effects component a default-constructed one supplies the colours, so the light
    // still works.
    return (visualEffects_ ? visualEffects_->ColorOf(look) : Ostrel_MarkerVisualEffects().ColorOf(look))
        .WithAlpha(0.5f);
}

// Prompts

std::string Ostrel_Marker_MultiplayerMission::Crowd::Shortage() const {
    // Makes sense only when TooFew() holds; otherwise the difference is zero or negative.
    return "Need " + Ostrel_MissionPieces::Counted(minimum - Count(), "more player");
}

// With a maximum of 4 and 6 players present the surplus is 2: "Too many players! 2 players need to
// leave...". UpdateReadyStatus and the reminder share this text, and the reminder takes an empty
// one as its signal to end.
std::string Ostrel_Marker_MultiplayerMission::Crowd::Complaint() const {
    if (TooFew()) return Shortage() + "...";
    if (!TooMany()) return "";
    const int surplus = Count() - maximum;
    return fmt::format("Too many players! {} {} to leave...", surplus, surplus == 1 ? "player needs" : "players need");
}

std::string Ostrel_Marker_MultiplayerMission::StartPrompt() const {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // "Y" stands in when there are no settings, and the mobile controller overrides either with
    // its START button.
    std::string_view control = settings ? std::string_view(settings->missionConfirmKey) : "Y";
    if (Motra_RuntimeSettings::MotraSettingsInstance().mobileControllerEnabled) control = "START";
    return fmt::format("Press <b><color=#FFA500>{}</color></b> to start {}!", control, missionName);
}

void Ostrel_Marker_MultiplayerMission::UpdateReadyStatus() {
    // The count also changes as the participants drive off, and then there is nothing to be ready for.
    if (!playerInZone_ || !Ostrel::IsMultiplayer() || logicalState_ != State::Ready) return;
    const Crowd crowd = CountCrowd();
    if (!crowd.TooMany() && !crowd.TooFew()) {
        const std::string ready = crowd.Count() == 1 ? "Ready!" : fmt::format("{} players ready!", crowd.Count());
        Ostrel_UI_Informer::Show(ready + " " + StartPrompt());
        return reminder_.Stop();
    }
    Ostrel_UI_Informer::Show(crowd.Complaint(), crowd.TooMany()
                                                    ? fmt::format("Maximum {} players allowed.", crowd.maximum)
                                                    : fmt::format("Minimum {} players required.", crowd.minimum));
    // A reminder that is already running is left alone, so that each arrival or departure does not
    // restart its five seconds.
    if (!reminder_.IsRunning()) reminder_ = Start(ShowWaitingReminder());
}

// Waits before it speaks, since UpdateReadyStatus has just shown the same complaint. The crowd is
// counted anew each round, so the text follows who came or left, and the routine ends by itself
// once the mission can start or the room is gone.
Routine Ostrel_Marker_MultiplayerMission::ShowWaitingReminder() {
    while (true) {
        co_await Seconds(kReminderInterval);
        const std::string complaint = CountCrowd().Complaint();
        if (!Ostrel::IsMultiplayer() || complaint.empty()) co_return;
        Ostrel_UI_Informer::Show(complaint);
    }
}
