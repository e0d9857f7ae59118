#pragma once

#include <set>

#include "engine/audio/SoundClip.h"
#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Ostrel_MissionObjective_Checkpoint_MP;

/// A gate of the checkpoint mission above it. Every player has to pass it for themselves.
class Ostrel_MissionObjective_CheckpointItem_MP : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_MissionObjective_CheckpointItem_MP, AOstrel_Component)
public:
    /// Stands for the local player, in a room too, so that the gates passed still count when the room is lost.
    static constexpr int kLocalPlayer = -1;

    Shared<SoundClip> passClip;
    bool addSecondsOnPass = true;
    int addSeconds = 1;
    Ref<SceneObject> beacon;      ///< shown until the local player has passed
    std::set<int> playersPassed;  ///< actor numbers

    bool passed() const { return playersPassed.contains(kLocalPlayer); }
    /// Another player has passed it.
    void SyncPass(int actorNumber);
    /// In its mission's list; -1 if it is in none.
    int GetCheckpointIndex() const;
    void Restart() { playersPassed.clear(); }

    FIELDS(passClip, addSecondsOnPass, addSeconds, beacon)

private:
    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ostrel_MissionObjective_Checkpoint_MP* Mission() const;
};
