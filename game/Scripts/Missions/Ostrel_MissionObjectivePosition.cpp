/*
 * Manages the spawn slots of a position: its direct children that carry this same component.
 * Creating or migrating them clears the old slots first, then adds new ones through `AddSlot`.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"

#include "game/Scripts/Ostrel.h"

namespace {

// Corners of a square around the parent, scaled by `gridSpacing`. A spacing of 3 puts them at -3
// and 3, so neighbours are 6 apart.
constexpr Vec3 kGrid[] = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
constexpr int kSlotCount = std::size(kGrid);

}  // namespace

std::vector<Ostrel_MissionObjectivePosition*> Ostrel_MissionObjectivePosition::Slots() const {
    std::vector<Self*> slots;
    for (const SceneObject* child : Object().Children())
        if (Self* slot = child->Get<Self>()) slots.push_back(slot);
    return slots;
}

void Ostrel_MissionObjectivePosition::CreateChildPositions() {
    // Keeps the tree at two levels, as a slot must not have slots of its own.
    if (const SceneObject* parent = Object().Parent(); parent && parent->Get<Self>())
        return Ostrel::DebugLogWarning(
            "Cannot create child positions on a child position! This operation is only allowed on root/parent "
            "positions.");

    ClearChildPositions();
    for (int i = 0; i < kSlotCount; ++i) AddSlot(i).SetLocalPosition(kGrid[i] * gridSpacing);
}

void Ostrel_MissionObjectivePosition::ClearChildPositions() {
    // `Slots` returns a separate list, so destroying children does not disturb the loop. Children
    // without the component stay.
    for (const Self* slot : Slots()) Destroy(&slot->Object());
}

void Ostrel_MissionObjectivePosition::MigrateFromArrayToChildren(const std::vector<Self*>& oldArray) {
    if (oldArray.empty()) return;
    ClearChildPositions();
    // Takes at most four entries. A null one is skipped but keeps its number: a list with a gap in
    // second place gives P1_Spawn and P3_Spawn.
    for (int i = 0; i < std::min<int>(oldArray.size(), kSlotCount); ++i)
        if (oldArray[i]) AddSlot(i).SetPose(oldArray[i]->Object().WorldPose());
}

SceneObject& Ostrel_MissionObjectivePosition::AddSlot(int index) {
    return Object().AddChild(fmt::format("P{}_Spawn", index + 1)).Add<Self>().Object();
}
