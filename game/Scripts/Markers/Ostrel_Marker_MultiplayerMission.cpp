/*
 * Runs a mission marker that players drive into, alone or together. The trigger starts a one-frame
 * wait, after which EnterMarkerZone marks the local player as inside, tells the input handler and,
 * in multiplayer, registers with the network manager. The network manager's count event then
 * refreshes the display and ready status. Driving out, respawning and rearming all leave through
 * ExitMarkerZone, which undoes the entry once. playerInZone_ speaks of the local player; the
 * others are known through the network manager's map.
 */
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"

#include "engine/physics/Collider.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Markers/Ostrel_MissionMarkerInputHandler.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

// Null both without a mission and with one that is not a multiplayer mission, so callers have a
// single test to make.
AOstrel_MultiplayerMissionBase* Ostrel_Marker_MultiplayerMission::Contest() const {
    return mission ? mission->As<AOstrel_MultiplayerMissionBase>() : nullptr;
}

// Gives 0 when the object has no network view.
int Ostrel_Marker_MultiplayerMission::ViewId() const { return NetViewComp() ? NetViewComp()->ViewId() : 0; }

bool Ostrel_Marker_MultiplayerMission::IsLocalPlayerOnMission() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game && game->OnMission();
}

// The actors come from the network manager's map, the limits from the mission. Without a network
// manager the list stays empty, and without a contest the limits keep the defaults of Crowd.
Ostrel_Marker_MultiplayerMission::Crowd Ostrel_Marker_MultiplayerMission::CountCrowd() const {
    Crowd crowd;
    if (const Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance())
        for (int actor : network->GetPlayersInMarker(ViewId())) crowd.actors.push_back(actor);
    if (const AOstrel_MultiplayerMissionBase* contest = Contest()) {
        crowd.minimum = contest->minPlayersForMission;
        crowd.maximum = contest->maxPlayersForMission;
    }
    return crowd;
}

void Ostrel_Marker_MultiplayerMission::OnCreate() {
    if (const auto* settings = Ostrel_Settings::Instance())
        Ostrel::EnsureLayer(&Object(), settings->layerOstrelMarker, true);
    ReportSetUpFaults();
    if (NetView* view = NetViewComp()) view->Observe(*this);
    visualEffects_ = Object().GetInChildren<Ostrel_MarkerVisualEffects>();
    InitializeUI();
}

// Logs and carries on; the rest of the class copes with a null view or contest by itself. A wrong
// mission type is reported just when a mission is set, so one cause gives one message.
void Ostrel_Marker_MultiplayerMission::ReportSetUpFaults() const {
    if (!NetViewComp())
        Ostrel::DebugLogError(
            *this, "Ostrel_Marker_MultiplayerMission requires a NetView component! Please add it in the editor.");
    if (!mission)
        Ostrel::DebugLogError(
            "Mission reference is missing on {}! Please assign a multiplayer mission (e.g., "
            "Ostrel_MissionObjective_Trailblazer_MP or Ostrel_MissionObjective_Checkpoint_MP).",
            Object().name);
    else if (!Contest())
        Ostrel::DebugLogError("Assigned mission on {} does not implement IOstrel_MultiplayerMission! Mission type: {}",
                              Object().name, mission->Type().name);
}

void Ostrel_Marker_MultiplayerMission::OnEnable() {
    Base::OnEnable();
    // The network manager and the contest are looked up at this moment. One that appears later is
    // not subscribed to until the marker is enabled again.
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance())
        network->OnMarkerPlayerCountChanged.Subscribe(this, &Self::OnMarkerPlayerCountChanged);
    if (AOstrel_MultiplayerMissionBase* contest = Contest())
        contest->onRoomRunEnded.Subscribe(this, &Self::AnnounceCompletion);
    Ostrel_Events::OnMissionCompleted.Subscribe(this, &Self::OnMissionCompleted);
    // The car before it went without leaving the trigger.
    Ostrel_Events::OnLocalPlayerSpawned.Subscribe(this, &Self::ExitMarkerZone);
    UpdateMarkerUI();
}

void Ostrel_Marker_MultiplayerMission::OnDisable() {
    Base::OnDisable();
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance()) {
        network->OnMarkerPlayerCountChanged.Unsubscribe(this);
        // Takes the local player out of this marker's shared list, as ExitMarkerZone is not called
        // here. If the player was not in it, PublishPresence finds no change and sends nothing.
        network->ClearMarkerTracking(ViewId());
    }
    if (AOstrel_MultiplayerMissionBase* contest = Contest()) contest->onRoomRunEnded.Unsubscribe(this);
    Ostrel_Events::OnMissionCompleted.Unsubscribe(this);
    Ostrel_Events::OnLocalPlayerSpawned.Unsubscribe(this);
    // The handles are copied into the list, and stopping a copy is meant to stop the routine it
    // refers to. No wait or countdown should go on for a disabled marker.
    for (const RoutineHandle& routine : {entering_, cooldown_, reminder_}) routine.Stop();
    playerInZone_ = false;
    logicalState_ = State::Ready;
}

void Ostrel_Marker_MultiplayerMission::OnFrame() {
    FaceCamera();
    CountCooldown();
    // Repaints when the player starts or ends a mission, as no event tells the marker of that
    // start; comparing with the value last shown avoids doing it on each frame.
    if (shownOnMission_ != IsLocalPlayerOnMission()) ShowState();
}

void Ostrel_Marker_MultiplayerMission::OnTriggerEnter(Collider& other) {
    // A car may touch the trigger with several colliders, so an entry that is pending or done
    // turns the later ones away. Colliders that are not the local player's are ignored.
    if (entering_.IsRunning() || playerInZone_ || IsOnCooldown() || !Ostrel_MissionPieces::LocalPlayerOf(other)) return;
    using Tutorial = Ostrel_TutorialData::TutorialID;
    Ostrel_TutorialManager::Request({Tutorial::MissionSystem_Overview, Tutorial::MissionSystem_Types});
    // Comes after the tutorial request, so a player who is turned away for being on a mission
    // still gets the explanation.
    if (IsLocalPlayerOnMission())
        return Ostrel_UI_Informer::Show("Complete current mission first!", "Finish or cancel the active mission.");
    entering_ = Start(EnterNextFrame());
}

Routine Ostrel_Marker_MultiplayerMission::EnterNextFrame() {
    co_await NextFrame();
    // Asked again because a mission or cooldown may have begun during the wait. If the car leaves
    // within that frame, ExitMarkerZone stops the routine and nothing is entered.
    if (!IsLocalPlayerOnMission() && !IsOnCooldown()) EnterMarkerZone();
}

void Ostrel_Marker_MultiplayerMission::EnterMarkerZone() {
    // Set first, so that the display and the input handler already find the player inside.
    playerInZone_ = true;
    UpdateMarkerUI();
    Ostrel_MissionMarkerInputHandler::Instance().OnEnteredMultiplayerMarker(*this);
    // Alone, there is no count to wait for, so the prompt is shown at once.
    if (!Ostrel::IsMultiplayer())
        Ostrel_UI_Informer::Show(StartPrompt());
    else if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance())
        // The prompt follows when the count has come back, with this player in it.
        network->RegisterPlayerInMarker(ViewId(), Net().LocalActor());
}

void Ostrel_Marker_MultiplayerMission::OnTriggerExit(Collider& other) {
    if (Ostrel_MissionPieces::LocalPlayerOf(other)) ExitMarkerZone();
}

void Ostrel_Marker_MultiplayerMission::ExitMarkerZone() {
    // Stopped before the flag is tested: during the one-frame wait the flag is still false, and
    // the return below would leave the entry pending.
    entering_.Stop();
    // Reads the old flag and clears it in one step. A second call, say a respawn after driving
    // out, ends here, so the handler and the network hear of one exit.
    if (!std::exchange(playerInZone_, false)) return;
    reminder_.Stop();
    UpdateMarkerUI();
    Ostrel_MissionMarkerInputHandler::Instance().OnExitedMultiplayerMarker(*this);
    // Needs no multiplayer test, since PublishPresence does nothing outside a multiplayer room.
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance())
        network->UnregisterPlayerInMarker(ViewId(), Net().LocalActor());
}

void Ostrel_Marker_MultiplayerMission::OnMarkerPlayerCountChanged(int markerViewID, int) {
    // The event comes for every marker whose count changed, so the others' are passed over.
    if (markerViewID != ViewId()) return;
    ShowState();
    UpdateReadyStatus();
}

// Lets a car that is still standing inside enter anew. The exit has to come first: with
// playerInZone_ still set, OnTriggerEnter would turn the new entry away. The collider then goes
// off and on, in that order, so it ends up enabled.
void Ostrel_Marker_MultiplayerMission::RearmTrigger() {
    ExitMarkerZone();
    if (Collider* trigger = Object().Get<Collider>())
        for (bool enabled : {false, true}) trigger->SetEnabled(enabled);
}
