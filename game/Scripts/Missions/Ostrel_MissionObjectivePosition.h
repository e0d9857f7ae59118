#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class AOstrel_Mission;

/// Where a mission starts. A lone player starts at its own pose; its children of this class are a room's start slots.
class Ostrel_MissionObjectivePosition : public AOstrel_Component {
    COMPONENT(Ostrel_MissionObjectivePosition, AOstrel_Component)
public:
    std::vector<Ref<AOstrel_Mission>> assignedByMissions;
    float gridSpacing = 5;  ///< m; half the distance between neighbouring default slots

    /// In the order of the children.
    std::vector<Ostrel_MissionObjectivePosition*> Slots() const;
    /// Replaces the slots with four on a square, the rear row first.
    void CreateChildPositions();
    /// They go at the end of the frame.
    void ClearChildPositions();
    /// Replaces the slots with copies of the first four of these poses. A null entry leaves its number unused.
    void MigrateFromArrayToChildren(const std::vector<Ostrel_MissionObjectivePosition*>& oldArray);

    FIELDS(assignedByMissions, gridSpacing)

private:
    SceneObject& AddSlot(int index);
};
