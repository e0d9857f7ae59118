/*
 * These tests cover how missions are registered and how a start position lays out its slots. The
 * first builds a small hierarchy before the scene loads, then checks the order of the list,
 * delayed deactivation and the error reports of the managers. The second works on a position
 * created at run time, whose slots are child objects named by their number, and rebuilds them from
 * an array.
 */
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"
#include "game/Scripts/Managers/Ostrel_SceneManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_FreeRoam_MP.h"
#include "game/Scripts/Ostrel.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

using MissionRegistry = GameTest;

TEST_F(MissionRegistry, ListsMissionsInHierarchyOrderAndKeepsThemOffUntilOneIsStarted) {
    furnish = [] {
        SceneObject& registry = *Scenes::FindByPath("Ostrel_MissionObjectiveManager");
        SceneObject& group = registry.AddChild("Group");
        // The mission lower in the hierarchy gets its component first, so a list in order of
        // creation would fail the test. The other one sits on an inactive object and must be
        // listed all the same.
        registry.AddChild("Last").Add<Ostrel_MissionObjective_FreeRoam_MP>();
        group.AddChild("First").Add<Ostrel_MissionObjective_FreeRoam_MP>().Object().SetActive(false);
    };
    LoadScene();
    Ostrel_MissionObjectiveManager& registry = *Ostrel_SceneManager::Instance().MissionManager();
    // Stops the test here if the count is wrong, since the lines below index both entries.
    ASSERT_EQ(registry.allMissions.size(), 2u);
    EXPECT_EQ(registry.allMissions[0]->Object().name, "First");
    AOstrel_Mission& last = *registry.allMissions[1];
    EXPECT_FALSE(last.IsRunning());

    EXPECT_TRUE(registry.ActivateMission(&last, false));
    // The delay of 0.3 s is bracketed: still running after 0.2 s, stopped after 0.4 s.
    registry.Start(registry.DeactivateMissionWithDelay(&last, 0.3f));
    Advance(0.2);
    EXPECT_TRUE(last.IsRunning());
    Advance(0.2);
    EXPECT_FALSE(last.IsRunning());

    registry.Start(registry.DeactivateMissionWithDelay(&last, 0.3f));
    // The mission dies while its delayed deactivation is pending. The routine must survive that,
    // and the registry must then report exactly one empty entry.
    DestroyNow(&last.Object());
    Advance(0.4);
    EXPECT_THAT(registry.CheckErrors(), ElementsAre(StartsWith("Missing or null mission")));
    EXPECT_THAT(Ostrel_SceneManager::Instance().CheckErrors(), Contains("Missing 'Missions' on Mission Manager!"));
}

TEST_F(MissionRegistry, APositionLaysOutItsSlotsInItsOwnFrameAndReplacesOnlyThose) {
    Ostrel_MissionObjectivePosition& start = *Ostrel::CreateMissionPosition({100, 0, 0}, FromEuler(0, 90, 0), "Start");
    EXPECT_THAT(Ostrel_MissionObjectivePositionsManager::Instance()->allPositions, Contains(&start));
    start.Object().AddChild("Banner");
    start.CreateChildPositions();
    // A slot is itself a position, but asking it for children must not nest slots within slots.
    start.Slots()[0]->CreateChildPositions();
    EXPECT_THAT(start.Slots()[0]->Slots(), IsEmpty());
    // Facing +x, the rear left slot lies towards -x and +z.
    EXPECT_LT(Distance(start.Object().FindChild("P1_Spawn")->Position(), {95, 0, 5}), 1e-3f);

    const auto old = start.Slots();
    // The place in the array gives the number: the null leaves a gap at P2, old[0] becomes P4 with
    // its rear left pose, and the fifth entry is dropped as there are four slots. "Banner" is no
    // slot and stays.
    start.MigrateFromArrayToChildren({old[3], nullptr, old[1], old[0], old[2]});
    Frame();
    std::vector<std::string> names;
    for (const SceneObject* child : start.Object().Children()) names.push_back(child->name);
    EXPECT_THAT(names, ElementsAre("Banner", "P1_Spawn", "P3_Spawn", "P4_Spawn"));
    EXPECT_LT(Distance(start.Object().FindChild("P4_Spawn")->Position(), {95, 0, 5}), 1e-3f);
}

}  // namespace
