#pragma once

#include "game/Scripts/Base/AOstrel_Mission.h"

/// The mission without an objective, which is current whenever no other is.
class Ostrel_MissionObjective_FreeRoam_MP : public AOstrel_Mission {
    COMPONENT(Ostrel_MissionObjective_FreeRoam_MP, AOstrel_Mission)
};
