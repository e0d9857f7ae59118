/*
 * Tests races and pursuits against computer-driven cars and against a second player in a room. The
 * fixture adds one mission of each kind to the scene, each on a square path of its own, and
 * Begin() takes a mission through assignment of slots, initialization and start. The tests then
 * report finishes, hits and distances directly or as calls sent by the rival, and read the
 * earnings, messages and health that follow. In a room the outcome also depends on which client is
 * master and which one owns a car.
 */
#include "engine/scene/Clock.h"
#include "engine/storage/Resources.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "game/Scripts/Missions/Ostrel_RacePositioner.h"
#include "tests/game/RoomPlay.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

using testing::Contains, testing::HasSubstr, testing::Not;
using Race = Ostrel_MissionObjective_Race_MP;
using Pursuit = Ostrel_MissionObjective_Pursuit_MP;

namespace {

/// A square of 100 m.
Motra_AIWaypointsContainer& AddSquare(SceneObject& object) {
    auto& path = object.Add<Motra_AIWaypointsContainer>();
    // The path is a closed loop: the leg from the last corner back to the first is 100 m long too.
    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 100), Vec3(100, 0, 100), Vec3(100, 0, 0)}) path.AddWaypoint(corner);
    return path;
}

class Rivals : public RoomPlay {
protected:
    Rivals() {
        // The capture copies the base fixture's hook before the assignment replaces it, so the
        // scene still gets what RoomPlay adds.
        furnish = [this, rest = furnish] {
            rest();
            race = Add<Race>(Ostrel::MissionType::Race);
            race->aiRacerPrefabs = {Resources::Load<Template>("AI Vehicles/Racer 1")};
            pursuit = Add<Pursuit>(Ostrel::MissionType::Pursuit);
            pursuit->aiPursuitPrefab = Resources::Load<Template>("AI Vehicles/Suspect");
        };
        LoadScene();
        AwaitStart();
    }

    // `Mission` must be the class that CreateMission() makes for `type`, since the path is set
    // through it. The net view gives the mission an id by which calls can reach it.
    template <class Mission>
    static Mission* Add(Ostrel::MissionType type) {
        SceneObject& object = *Ostrel::CreateMission("", type);
        object.Add<NetView>();
        object.Get<Mission>()->waypointPath = &AddSquare(object.AddChild("Path"));
        return object.Get<Mission>();
    }
    // The slots are assigned before Initialize(), actors[0] to slot 0 and so on. Without actors
    // the mission starts with no slot assigned beforehand.
    void Begin(AOstrel_RivalMission& contest, const std::vector<int>& actors = {}) {
        Game().currentMission = &contest;
        contest.Object().SetActive(true);
        for (size_t slot = 0; slot < actors.size(); ++slot) contest.PreAssignSpawnIndex(actors[slot], slot);
        contest.Initialize();
        Game().StartMission(0);
        Advance(0.2);
        if (Net().InRoom()) Settle();  // or the server would drop calls to cars that it has not heard of
    }
    // Sends the finish as the rival's client would, with the time it claims.
    void RivalFinishes(double time) {
        RivalSends("RPC_Mission_PlayerFinished", {rival.LocalActor(), time, race->NetViewComp()->ViewId()});
    }

    Ref<Race> race;
    Ref<Pursuit> pursuit;
};

}  // namespace

TEST_F(Rivals, APositionerCreditsWaypointsAheadAndNoneThatAreSkipped) {
    SceneObject& car = SceneObject::Create("Car");
    const auto moveTo = [&](Vec3 place, float yaw) {
        car.SetPose({place, AroundAxis(kUp, yaw)});
        Frame();
    };
    car.SetPosition({0, 0, -150});
    const Ostrel_RacePositioner& positioner = *race->EnsurePositioner(&car);
    moveTo({0, 0, -101}, 0);
    // 99 m from the first corner is near enough, as the next move shows, but a car facing away
    // gets nothing. At 101 m it was still too far.
    moveTo({0, 0, -99}, 180);
    EXPECT_EQ(positioner.totalDistance, 0);
    moveTo({0, 0, -99}, 0);
    EXPECT_EQ(positioner.totalDistance, 100);
    // The second corner is now 99 m ahead, so its leg adds another 100.
    moveTo({0, 0, 1}, 0);
    EXPECT_EQ(positioner.totalDistance, 200);

    // Pretends that the car is bound for the corner at (100, 0, 0), though it never passed the one
    // before, at (100, 0, 100). It is near and facing the right way, yet gets no credit and is
    // sent back to index 2.
    car.Get<Ostrel_RacePositioner>()->currentWaypointIndex = 3;
    moveTo({100, 0, 60}, 180);
    EXPECT_EQ(positioner.totalDistance, 200);
    EXPECT_EQ(positioner.currentWaypointIndex, 2);

    // A corner added to the path after the start: the segment that closes the loop is now 50 m long, not 100.
    SceneObject& late = SceneObject::Create("Late");
    late.SetPosition({0, 0, -150});
    const Ostrel_RacePositioner& own = *race->EnsurePositioner(&late);
    // The positioner has already measured four legs. The fifth corner makes its table too short,
    // which the next frame reports and mends; the frame after that credits the pass.
    race->waypointPath->AddWaypoint({50, 0, 0});
    late.SetPosition({0, 0, -10});
    Frame();
    EXPECT_THAT(log.errors, Contains(HasSubstr("prevIndex out of bounds in RacePositioner for Late")));
    EXPECT_EQ(own.totalDistance, 0) << "no pass is credited while the table is made again";
    Frame();
    EXPECT_EQ(own.totalDistance, 50);
}

TEST_F(Rivals, APlayerLevelWithARacerWinsOnceButNotAfterItsFinish) {
    // The order matters: the earnings are compared as a total, so the heat that pays nothing has
    // to come before the one that pays the reward.
    for (const bool racerFirst : {true, false}) {
        Begin(*race);
        ASSERT_EQ(race->positioners.size(), 2);
        // With all level, the tie must go to the player unless the racer has finished already.
        for (Ostrel_RacePositioner* positioner : race->positioners) positioner->totalDistance = 500;
        if (racerFirst) race->AIRacerFinished(*race->racers()[0]->As<Race::Racer>());
        race->PlayerFinished(0, 0);
        // The repeated call must not pay a second time.
        race->PlayerFinished(0, 0);
        EXPECT_EQ(Earned(), racerFirst ? 0 : race->reward);
        Frame();
    }
}

TEST_F(Rivals, TheEarliestFinishThatComesWithinTheGracePeriodWins) {
    EnterWithCars(Master::Me);
    struct Case {
        double rivalsTime, delay;
        bool won;
    };
    // My own time is 101.2 in each heat. A rival's 100.9 that arrives after 0.3 s wins; an equal
    // 101.2 does not; and 100.9 after 0.6 s comes too late, so the grace period ends between the
    // two delays.
    for (const Case& heat : {Case{100.9, 0.3, false}, Case{101.2, 0.3, true}, Case{100.9, 0.6, true}}) {
        // Earnings carry over from heat to heat, so only the difference counts.
        const int before = Earned();
        Begin(*race, {Net().LocalActor(), rival.LocalActor()});
        race->PlayerFinished(Net().LocalActor(), 101.2);
        Advance(heat.delay);
        RivalFinishes(heat.rivalsTime);
        // Lets the grace period run out, so that the mission has ended before the result is read.
        Advance(1);
        EXPECT_FALSE(Game().OnMission());
        EXPECT_EQ(Earned() - before, heat.won ? race->reward : 0);
        race->CloseRoomRun();
    }
}

TEST_F(Rivals, OnlyTheMasterFinishesARacerAndOnlyItsOwnerDamagesTheSuspect) {
    EnterWithCars(Master::Me);
    race->useAIRacersInMultiplayer = true;
    for (AOstrel_RivalMission* contest : std::initializer_list<AOstrel_RivalMission*>{race, pursuit})
        Begin(*contest, {Net().LocalActor(), rival.LocalActor()});
    const AOstrel_Vehicle &racer = *race->racers().at(0), &suspect = *pursuit->pursuitVehicle();

    // This client is the master, so a finish that the rival reports for a racer must be ignored.
    RivalSends("RPC_AIRacerFinished", {racer.NetViewComp()->ViewId()}, race->NetViewComp()->ViewId());
    // The amount would take all of the suspect's health, but it comes from a client that does not
    // own the car.
    RivalSends("RPC_ApplyDamage", {0.f, 100.f, rival.LocalActor(), true, rival.LocalActor()},
               suspect.NetViewComp()->ViewId());
    EXPECT_FALSE(racer.finished);
    EXPECT_EQ(suspect.health, 100);
}

TEST_F(Rivals, ANewMasterAnnouncesTheRacersWinThatTheOldOneLeftUnsaid) {
    // The test looks for a debug message in the log.
    Ostrel_Settings::Instance()->enableDebugMessages = true;
    EnterWithCars(Master::Rival);
    race->useAIRacersInMultiplayer = true;
    Begin(*race, {Net().LocalActor(), rival.LocalActor()});
    ASSERT_THAT(race->racers(), testing::SizeIs(1));
    // Here the finish is known only to a client that is not the master, so the mission has to go
    // on until the master speaks.
    race->AIRacerFinished(*race->racers()[0]->As<Race::Racer>());
    Advance(1);
    ASSERT_TRUE(Game().OnMission()) << "the master says who has won";

    // With the old master gone, this client takes over and must find the unannounced win by
    // itself.
    rival.LeaveRoom();
    Until([] { return Net().Players().size() == 1; });
    Advance(0.5);
    EXPECT_THAT(log.infos, Contains(HasSubstr("New master detected AI win condition")));
    EXPECT_FALSE(Game().OnMission());
    EXPECT_THAT(Toasts(), HasSubstr("AI won the race!"));
    EXPECT_EQ(Earned(), 0);
}

TEST_F(Rivals, APlayerTakenUpAfterTheStartOfARoomsRaceIsToldAsALateJoiner) {
    Ostrel_Settings::Instance()->enableDebugMessages = true;
    EnterWithCars(Master::Me);
    Begin(*race, {Net().LocalActor(), rival.LocalActor()});
    ASSERT_EQ(race->positioners.size(), 2);
    // Kept as one matcher for the check that no such message came at the start. The check at the
    // end also asks for the name of the car.
    const auto lateJoiners = Contains(HasSubstr("Added late-join positioner for player:"));
    EXPECT_THAT(log.infos, Not(lateJoiners)) << "those at the start are no late joiners";

    // Its car goes away for a while, as a player's does when it drops out and comes back.
    SceneObject& car = RivalCar()->Object();
    car.SetActive(false);
    Frame();
    // The inactive car must lose its positioner first, or its return would not count as taking up
    // a player anew.
    ASSERT_EQ(race->positioners.size(), 1);
    car.SetActive(true);
    Frame();
    EXPECT_EQ(race->positioners.size(), 2);
    EXPECT_THAT(log.infos, Contains(HasSubstr("Added late-join positioner for player: " + car.name)));
}

TEST_F(Rivals, HitsAreDebouncedByAttackerAndACrashGoesToTheLastPlayerWhoHit) {
    EnterWithCars(Master::Me);
    const int me = Net().LocalActor();
    Begin(*pursuit, {me, rival.LocalActor()});
    auto& suspect = *pursuit->pursuitVehicle()->As<Pursuit::Suspect>();
    suspect.damageMP = 1;
    RivalSends("RPC_ReportCollision", {0.5f, rival.LocalActor()}, suspect.NetViewComp()->ViewId());
    suspect.ProcessCollisionDamage(1.5f, me);
    // Comes straight after my hit of 1.5 and is dropped. The rival's hit still counts, since each
    // attacker is debounced apart. The expected loss of 2.5 is my 1.5 plus 1 for the rival's 0.5,
    // which agrees with a least damage of 1 for a hit.
    suspect.ProcessCollisionDamage(30, me);
    Frame();
    EXPECT_EQ(suspect.health, 97.5f);
    EXPECT_EQ(pursuit->percentage, 2.5f);
    suspect.ProcessCollisionDamage(200, 0);
    EXPECT_EQ(Earned(), pursuit->reward);

    Advance(0.5);
    Begin(*pursuit, {me, rival.LocalActor()});
    // In this second round nobody has hit the suspect before it crashes, so the mission fails and
    // the earnings stay as they were.
    pursuit->pursuitVehicle()->As<Pursuit::Suspect>()->ProcessCollisionDamage(200, 0);
    EXPECT_THAT(Toasts(), HasSubstr("AI crashed! Mission failed."));
    EXPECT_EQ(Earned(), pursuit->reward);
}

TEST_F(Rivals, CreatedMissionsAreRegisteredAndAnUnknownKindLeavesNothing) {
    const Ostrel_MissionObjectiveManager& registry = *Ostrel_MissionObjectiveManager::Instance();
    const size_t objects = registry.Object().Children().size();
    EXPECT_EQ(Ostrel::CreateMission("x", static_cast<Ostrel::MissionType>(4)), nullptr);
    // A refused kind must not leave a half-made object under the registry.
    EXPECT_EQ(registry.Object().Children().size(), objects);
    const SceneObject* created = Ostrel::CreateMission("", Ostrel::MissionType::Race);
    EXPECT_EQ(created->name, "New_Mission");
    EXPECT_EQ(registry.allMissions.back().Get(), created->Get<Race>());
}

TEST_F(Rivals, ARamDealsTheSuspectTheDamageOfItsImpulseWhereverThePhysicsStepsFall) {
    Begin(*pursuit);
    auto& suspect = *pursuit->pursuitVehicle()->As<Pursuit::Suspect>();
    suspect.damageMP = 1;
    Body &ram = Car().Rigid(), &struck = suspect.CarController()->Rigid();
    // Struck broadside, the two go on together: the impulse is the speed times the pair's reduced mass.
    const float reducedMass = ram.mass * struck.mass / (ram.mass + struck.mass);
    // The damage does not grow in proportion: three times the impulse gives 1.5 times the damage,
    // as 3000 N s already meets the least damage of 1.
    for (const auto& [impulse, damage] : {std::pair(3000.f, 1.f), {9000.f, 1.5f}}) {
        const float speed = impulse / reducedMass;
        for (const float step : {0.02f, 0.01f}) {
            Clock::SetStepLength(step);
            for (int place = 0; place < 8; ++place) {
                // The suspect must not drive off, or the ram would meet it at another speed and
                // angle than reckoned.
                suspect.SetControlWithLock(false);
                suspect.health = Pursuit::Suspect::kFullHealth;
                struck.Launch({{0, 0, 60}, FromEuler(0, 90, 0)}, {});
                // Moves the start back by eighths of the way covered in one step, so that contact
                // falls at eight points within a step. At 10 m/s and 0.02 s a step covers 0.2 m
                // and the starts lie 2.5 cm apart.
                ram.Launch({{0, 0, 55 - speed * step * static_cast<float>(place) / 8}}, kForward * speed);
                // Stops at the first frame with damage, so that a later touch is not added. If the
                // ram misses, the loop ends after 90 frames and the loss of 0 fails the check.
                for (int frame = 0; frame < 90 && suspect.health == Pursuit::Suspect::kFullHealth; ++frame) Frame();
                EXPECT_NEAR(Pursuit::Suspect::kFullHealth - suspect.health, damage, damage * 0.08f)
                    << impulse << " N s, " << step << " s, place " << place;
            }
        }
    }
}
