/*
 * Plays pursuits from start to payout, alone and in a room, and checks who wins, what is paid and
 * what becomes of the suspect. The solo tests run once for each pursuit plan. The room tests share
 * a fixture that waits for the last suspect to go, starts the mission and waits for the new one to
 * drive off. A Chaser works through an Autopilot and has to be asked again before each step of the
 * game. Health and position are read from whichever client is passed in, so one helper serves
 * owner and guest alike.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/city/Polyline.h"
#include "tests/kit/Autopilot.h"
#include "tests/play/Chaser.h"
#include "tests/play/MissionRoom.h"

using namespace testing;

namespace {

constexpr const char* kPursuit = "Downtown Takedown";
constexpr const char* kSuspect = Chaser::kSuspect;

// Gives -1 while the client has no suspect, so a wait can poll it before the car is made or while
// it changes hands.
float Health(MissionPlay& play) {
    const Drive::Node suspects = play.game.GetAll(kSuspect);
    return suspects.empty() ? -1 : suspects[0]["fields"]["health"].get<float>();
}

/// Each pursuit of assets/Missions.
class Pursuit : public TestWithParam<MissionPlay::Plan> {};

class PursuitInRoom : public MissionRoom, public Test {
protected:
    PursuitInRoom() : MissionRoom(kPursuit, {}) {}

    void StartWithSuspect(const std::vector<MissionPlay*>& players) {
        // A suspect that escaped in the round before may still stand at full health, and the wait
        // below would take it for the new one.
        Await("empty street", [](MissionPlay& play) { return play.game.GetAll(kSuspect).empty(); });
        Start(players);
        Await("moving suspect", [](MissionPlay& play) {
            return Health(play) == 100 && Length(Drive::ToVec3(play.game.Get(kSuspect)["velocity"])) > 1;
        });
    }
    /// One more hit wrecks it, and `rammer` deals that.
    void FinishOff(MissionPlay& owner, MissionPlay& rammer) {
        owner.game.Set(kSuspect, "", "health", 1);
        const Drive::Node suspect = rammer.game.Get(kSuspect);
        const float yaw = suspect["euler"][1];
        const Vec3 forward = Yaw(yaw) * kForward;
        // It starts 8 m behind the suspect, on the same heading and 10 m/s faster, so it closes
        // the gap in about 0.8 s if the suspect keeps its speed.
        rammer.game.Place("@player", Drive::ToVec3(suspect["position"]) - forward * 8.f, yaw,
                          Drive::ToVec3(suspect["velocity"]) + forward * 10.f);
        Autopilot pilot(rammer.game, MissionPlay::Route("Pursuit"));
        Chaser chaser(pilot);
        // The condition steers as well as tests: Chase has to run at each check, before the
        // question whether the round is over.
        ASSERT_TRUE(party.Until([&] {
            chaser.Chase(rammer);
            return !rammer.IsPlaying();
        }));
        pilot.LetGo();
    }
};

}  // namespace

TEST_P(Pursuit, IsWonTwiceAndLostTwiceAndEachWinPaysOnce) {
    Drive game(MissionPlay::Flags());
    MissionPlay play(game, GetParam().name);
    const Polyline route = MissionPlay::Route(GetParam().file);
    play.SetMarker("markerCooldown", 1);
    game.Step(0.1);
    int money = play.Money();

    for (const bool rams : {true, true, false, false}) {
        if (!rams) play.SetMission("time", 5);
        // Clears what the ramming of the round before may have brought on, so that the four rounds
        // start alike.
        game.Set("Ostrel_Player", "@player", "felony", 0);
        play.Start();
        EXPECT_EQ(game.GetAll(kSuspect).size(), 1);
        EXPECT_EQ(Health(play), 100);

        Autopilot pilot(game, route);
        pilot.topSpeed = rams ? 110 : 10;
        Chaser chaser(pilot);
        // The cap ends a round that does not finish by itself; the check of the toast then fails
        // instead of the loop running on.
        for (int glance = 0; glance < 3000 && play.IsPlaying(); ++glance) {
            chaser.Chase(play);
            game.Step(Autopilot::kGlance);
        }
        pilot.LetGo();
        EXPECT_TRUE(play.Toasts(rams ? "Success!" : "Failed!"));
        game.Step(0.5);
        // With a reward of 500 and 1000 at the start, the four rounds should leave 1500, 2000,
        // 2000 and 2000.
        if (rams) money += play.Mission("reward").get<int>();
        EXPECT_EQ(play.Money(), money);
        EXPECT_THAT(game.GetAll(kSuspect), IsEmpty());
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Pursuit, ValuesIn(MissionPlay::PlansOf("Pursuit")),
                         [](const auto& info) { return MissionPlay::TestName(info.param.file); });

TEST_P(Pursuit, LeftAloneTheSuspectDrivesItsLoopUnharmed) {
    Drive game(MissionPlay::Flags());
    MissionPlay play(game, GetParam().name);
    play.Start();
    const Vec3 start = Drive::ToVec3(game.Get(kSuspect)["position"]);
    const auto fromStart = [&] { return Distance(Drive::ToVec3(game.Get(kSuspect)["position"]), start); };
    play.GoToMarker();
    game.Step(30);
    EXPECT_GT(fromStart(), 100);
    // Round its loop and back, before the time runs out.
    const int time = static_cast<int>(play.Mission("time").get<float>());
    // Counts on from the 30 s already driven and stops 5 s before the end, while there is still a
    // suspect to measure. A time of 120 allows 85 more steps.
    for (int second = 30; second < time - 5 && fromStart() > 20; ++second) game.Step(1);
    EXPECT_LE(fromStart(), 20);
    EXPECT_EQ(Health(play), 100);
}

TEST_F(PursuitInRoom, TheLastToHitWinsAndItEndsWhenEverybodyRunsOutOfTime) {
    StartWithSuspect({&ann, &bob});
    FinishOff(ann, bob);
    AwaitEnd();
    EXPECT_TRUE(bob.Toasts("You win! AI vehicle wrecked!"));
    EXPECT_TRUE(ann.Toasts("AI wrecked by Bob! You lose."));

    StartWithSuspect({&bob, &ann});
    RunOutOfTime(bob);
    RunOutOfTime(ann);
    AwaitEnd();
    EXPECT_TRUE(ann.Toasts("Time's up! AI escaped."));
    EXPECT_EQ(Wins(ann), 0);
    // Wins add up over the rounds of a test: this one is from the first round.
    EXPECT_EQ(Wins(bob), 1);
}

TEST_F(PursuitInRoom, EndsThoughTheMasterTakesNoPartOrLeaves) {
    StartWithSuspect({&bob});
    FinishOff(bob, bob);
    AwaitEnd();
    EXPECT_EQ(Wins(ann), 0);

    // Her suspect goes with her, and his carries on where that was.
    StartWithSuspect({&ann, &bob});
    // A health of 40 marks this suspect: one made afresh would have 100, so the check after she
    // leaves shows that the damage was carried over.
    ann.game.Set(kSuspect, "", "health", 40);
    Await("damage", [](MissionPlay& play) { return Health(play) < 40.1f; });
    AnnLeaves();
    // The health is asked first because it copes with a missing suspect; the path is then read
    // from a car that is there.
    Await("new suspect", [](MissionPlay& play) {
        return Health(play) > 0 && play.game.Field("NetView", play.game.Get(kSuspect)["path"], "owner") == 2;
    });
    EXPECT_NEAR(Health(bob), 40, 0.2f);
    FinishOff(bob, bob);
    AwaitEnd();
    EXPECT_EQ(Wins(bob), 2);
}

TEST_F(PursuitInRoom, ANewcomerSeesTheSuspectWhereItIs) {
    StartWithSuspect({&ann, &bob});
    Party::Guest& cid = party.Add("Cid", Drive::Node::object(), {"--set", "Traffic.cars=[]"});
    party.QuickJoin(cid);
    const auto suspectAt = [](Drive& game) { return Drive::ToVec3(game.Get(kSuspect)["position"]); };
    // The count comes first, so no position is read before the car exists. The 3 m leave room for
    // the lag between two clients' views of a moving car.
    EXPECT_TRUE(party.Until(
        [&] { return cid->GetAll(kSuspect).size() == 1 && Distance(suspectAt(*cid), suspectAt(ann.game)) < 3; }));
    EXPECT_THAT(cid->Errors(), IsEmpty());
}
