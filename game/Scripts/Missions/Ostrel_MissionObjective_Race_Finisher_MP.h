#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Ostrel_MissionObjective_Race_MP;
class Ostrel_MissionObjective_Race_Vehicle_MP;

/// The finish line: a trigger box below a race's object.
class Ostrel_MissionObjective_Race_Finisher_MP : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_MissionObjective_Race_Finisher_MP, AOstrel_Component)
public:
    Ref<Ostrel_MissionObjective_Race_MP> raceMission;

    /// No racer has finished, or is ahead of the local player.
    bool CheckIfPlayerCanWinTheRace() const;
    /// Whether a car there would touch the box. It also answers while the race is switched off.
    bool Reaches(Vec3 carPosition) const;

    FIELDS(raceMission)

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void TakePlayer();
    void TakeRacer(Ostrel_MissionObjective_Race_Vehicle_MP& racer);
};
