/*
 * Runs a race through a set of gates against the local timer. A passed gate calls in to be counted
 * and published, while OnFrame asks the gates themselves how many are left and decides when the
 * run is over. A lone player's run ends there; in a room the finish is reported, and the result
 * comes back as an announced winner. These endings meet in Completed, which lets only the first
 * one through.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"

#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

using namespace Ostrel_MissionPieces;

Ostrel_MissionObjective_Checkpoint_MP::Ostrel_MissionObjective_Checkpoint_MP() {
    timeLimited = true;
    time = 12;
}

void Ostrel_MissionObjective_Checkpoint_MP::OnCreate() {
    GetAllCheckpoints();
    Base::OnCreate();
}

void Ostrel_MissionObjective_Checkpoint_MP::GetAllCheckpoints() {
    // Both lists are emptied together, because a pose belongs to the gate with the same index.
    checkpoints.clear();
    defaultPoses_.clear();
    // The index made here is what the room is sent, so every client has to gather the same gates
    // in the same order. Inactive ones are included, or a hidden gate would shift the numbers of
    // those after it.
    for (Gate* gate : Object().GetAllInChildren<Gate>(Search::InactiveToo)) AddCheckpoint(*gate);
}

void Ostrel_MissionObjective_Checkpoint_MP::AddCheckpoint(Gate& gate) {
    // A gate listed twice would have two indices and count twice towards the total.
    if (IndexIn(checkpoints, &gate) >= 0) return;
    checkpoints.emplace_back(&gate);
    defaultPoses_.push_back(gate.Object().WorldPose());
}

void Ostrel_MissionObjective_Checkpoint_MP::OnMissionRestart() {
    remainingCheckpoints = totalCheckpoints = myCheckpoints = winnerActorNumber = 0;
    ResetLocalTimer();
    RestartAll(checkpoints, defaultPoses_);
}

void Ostrel_MissionObjective_Checkpoint_MP::OnResetPlayerProperties() {
    Base::OnResetPlayerProperties();
    Net().SetPlayerProperties({{"checkpoints", 0}, {"finishTime", 0.0}});
}

void Ostrel_MissionObjective_Checkpoint_MP::OnFrame() {
    Base::OnFrame();
    totalCheckpoints = checkpoints.size();
    // Counted from the gates and not from myCheckpoints, and still refreshed after the mission has
    // ended.
    remainingCheckpoints = ShowProgress(*this, checkpoints, [](const Gate& gate) { return gate.passed(); });
    if (missionCompleted) return;

    // The finish is tested before the timer, so a last gate passed in the frame in which time runs
    // out still counts. Without the test for a total above 0, a mission with no gates would be won
    // at once. In a room this branch does not end the run; it is taken again each frame until a
    // result sets missionCompleted.
    if (totalCheckpoints > 0 && remainingCheckpoints == 0)
        Ostrel::IsMultiplayer() ? ReportFinish(Net().RoomTime()) : Completed(true);
    else if (RunLocalTimer())
        Ostrel::IsMultiplayer() ? DropOut() : Completed(false);
}

void Ostrel_MissionObjective_Checkpoint_MP::RegisterLocalPlayerCheckpoint(int checkpointIndex) {
    ++myCheckpoints;
    if (!Ostrel::IsMultiplayer()) return;
    // The property carries the running total, 3 after the third gate, while the call below names
    // the one gate by its index.
    Net().SetPlayerProperties({{"checkpoints", myCheckpoints}});
    if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SendMissionRPC_CheckpointPassed(Net().LocalActor(), checkpointIndex, ViewId());
}

bool Ostrel_MissionObjective_Checkpoint_MP::TakeCheckpointPass(int actorNumber, int checkpointIndex) {
    // A pass that arrives while the mission is not running is dropped, yet still answered with
    // true. SyncPass stores the sender's number only, so the local player's own progress is
    // untouched.
    if (Gate* gate = IsRunning() ? At(checkpoints, checkpointIndex) : nullptr) gate->SyncPass(actorNumber);
    return true;
}

// The result

void Ostrel_MissionObjective_Checkpoint_MP::SendFinishReport(int actorNumber, double finishTime) {
    if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SendMissionRPC_RequestWinnerAnnouncement(actorNumber, finishTime, ViewId());
}

void Ostrel_MissionObjective_Checkpoint_MP::OnTakeOver() {
    Ostrel::DebugLog("Checkpoint_MP: New master taking over checkpoint management.");
    // Its own finish is among those that the base recovers from the players' properties.
    if (totalCheckpoints > 0 && remainingCheckpoints == 0 && !missionCompleted)
        Ostrel::DebugLog("Checkpoint_MP: New master detected all checkpoints passed.");
}

void Ostrel_MissionObjective_Checkpoint_MP::OnAllTimedOut() {
    if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SendMissionRPC_CheckpointTimeout(ViewId());
}

bool Ostrel_MissionObjective_Checkpoint_MP::TakeWinner(int winnerActor) {
    OnCheckpointWinnerAnnounced(winnerActor);
    return true;
}

void Ostrel_MissionObjective_Checkpoint_MP::OnCheckpointWinnerAnnounced(int winnerActor) {
    // A late announcement must not replace the winner of a run that has already ended, for
    // instance by timeout.
    if (missionCompleted) return;
    // Set before Completed, since ShowRoomResult reads it to tell a lost race from a timeout.
    winnerActorNumber = winnerActor;
    const bool won = winnerActor == Net().LocalActor();
    Ostrel::DebugLog("Checkpoint_MP: Winner announced - Actor {}, local won: {}", winnerActor, Text::Of(won));
    Completed(won);
}

void Ostrel_MissionObjective_Checkpoint_MP::Completed(bool success) {
    // The exchange comes first, so the flag is set for a bystander too, who then gets neither a
    // message nor a mission result.
    if (std::exchange(missionCompleted, true) || IsBystander()) return;
    if (Ostrel::IsMultiplayer()) ShowRoomResult(success);
    CompleteMission(success);
}

void Ostrel_MissionObjective_Checkpoint_MP::ShowRoomResult(bool success) const {
    const std::string tally =
        fmt::format("You passed {}/{} checkpoint{}.", myCheckpoints, checkpoints.size(), myCheckpoints == 1 ? "" : "s");
    // A failure with winnerActorNumber still at 0 means that nobody was announced, which leaves
    // the timeout message.
    if (success)
        Ostrel_UI_Informer::Show("You win! All checkpoints passed!", "Great driving! You finished first.");
    else if (winnerActorNumber > 0)
        Ostrel_UI_Informer::Show(Ostrel_GameplayManager::NameInToast(winnerActorNumber) + " wins! " + tally,
                                 "Another player finished first.");
    else
        Ostrel_UI_Informer::Show("Time's up! " + tally, "You need to complete all checkpoints to win.");
}

Ostrel_MissionObjective_Checkpoint_MP::Errors Ostrel_MissionObjective_Checkpoint_MP::CheckErrors() {
    Errors errors = GetBaseErrors();
    if (!Object().GetInChildren<Gate>(Search::InactiveToo))
        errors.push_back("Missing checkpoints! Add child objects with Ostrel_MissionObjective_CheckpointItem_MP.");
    if (!NetViewComp()) errors.push_back("Missing NetView component! Required for multiplayer.");
    return errors;
}
