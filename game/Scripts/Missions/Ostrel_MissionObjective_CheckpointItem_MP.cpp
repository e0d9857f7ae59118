/*
 * Marks a gate as passed when the local player touches its trigger, and reports that to the
 * checkpoint mission among its parents. Passes of the local player and of others share one set of
 * actor numbers, so each player counts once until Restart empties it. The beacon is set from that
 * set every frame.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_CheckpointItem_MP.h"

#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"

Ostrel_MissionObjective_Checkpoint_MP* Ostrel_MissionObjective_CheckpointItem_MP::Mission() const {
    return Object().GetInParents<Ostrel_MissionObjective_Checkpoint_MP>(Search::InactiveToo);
}

int Ostrel_MissionObjective_CheckpointItem_MP::GetCheckpointIndex() const {
    return Mission() ? Ostrel_MissionPieces::IndexIn(Mission()->checkpoints, this) : -1;
}

void Ostrel_MissionObjective_CheckpointItem_MP::OnCreate() {
    if (const auto* settings = Ostrel_Settings::Instance())
        Ostrel::EnsureLayer(&Object(), settings->layerOstrelCheckpoint, true);
}

void Ostrel_MissionObjective_CheckpointItem_MP::OnFrame() {
    if (beacon) beacon->SetActive(!passed());
}

void Ostrel_MissionObjective_CheckpointItem_MP::OnTriggerEnter(Collider& other) {
    // The player test comes first, so that no other collider marks the gate. When the number is
    // already in the set, the insert fails and sound, count and bonus seconds are not repeated.
    if (!Ostrel_MissionPieces::LocalPlayerOf(other) || !playersPassed.insert(kLocalPlayer).second) return;
    Ostrel_MissionPieces::PlayOnce(Object(), passClip);
    Ostrel_MissionObjective_Checkpoint_MP* mission = Mission();
    if (!mission) return;
    mission->RegisterLocalPlayerCheckpoint(GetCheckpointIndex());
    if (addSecondsOnPass) mission->AddLocalTime(addSeconds);
}

void Ostrel_MissionObjective_CheckpointItem_MP::SyncPass(int actorNumber) {
    if (!playersPassed.insert(actorNumber).second)
        return Ostrel::DebugLogWarning("SyncPass called for player {} who already passed - ignoring duplicate.",
                                       actorNumber);
    Ostrel_MissionPieces::PlayOnce(Object(), passClip);
}
