/*
 * Adds a room switch to the rival vehicle, and a mission hook that keeps no reference to the race
 * but only marks the racer as initialized.
 */
#pragma once

#include "game/Scripts/Missions/Base/AOstrel_RivalVehicle.h"

class Ostrel_MissionObjective_Race_MP;

/// A computer-driven racer.
class Ostrel_MissionObjective_Race_Vehicle_MP : public AOstrel_RivalVehicle {
    COMPONENT(Ostrel_MissionObjective_Race_Vehicle_MP, AOstrel_RivalVehicle)
public:
    bool enableInMultiplayer = true;

    void SetMissionReference(const Ostrel_MissionObjective_Race_MP&) { initialized = true; }

    FIELDS(enableInMultiplayer)

private:
    void OnEnable() override;
    Routine Retire();
};
