/*
 * Puts an Intruder, which sends network messages of its own making, into a room with real games
 * and checks that these refuse what it has no right to do. The tests let it send, step the party
 * so that the messages arrive, and then look at the state and the warnings of the games. Warnings
 * are counted exactly, so a repeated refusal must not flood the log. The two fixtures add the
 * intruder to a MissionRoom, after Ann and Bob.
 */
#include <gmock/gmock.h>

#include "tests/kit/Intruder.h"
#include "tests/play/MissionRoom.h"

using namespace testing;
using Guest = Party::Guest;
using Node = Drive::Node;

namespace {

/// A pool of three cars for the master.
const std::vector<std::string> kThreeCars{"--set",
                                          R"(Traffic.cars=[{"model": "Saloon", "type": "Sedan", "amount": 3}])"};

Vec3 PositionOf(const Node& object) { return Drive::ToVec3(object.at("position")); }

// Counts inactive objects too, so a car that was built but is hidden is not missed.
int Count(Guest& guest, const char* type) {
    return guest->Do({{"do", "get"}, {"type", type}, {"inactive", true}})["objects"].size();
}

bool Builds(Guest& guest, int view) {
    const Node views = guest->Do({{"do", "get"}, {"type", "NetView"}, {"inactive", true}})["objects"];
    return std::ranges::any_of(views, [&](const Node& copy) { return copy["fields"]["viewId"] == view; });
}

// Each call takes the lines since the one before, so a call whose result is dropped clears the log
// for a later check.
Node LogSinceLastRead(Guest& guest) { return guest->Do({{"do", "log"}})["lines"]; }

/// The texts of the lines of that level that hold `text`.
std::vector<std::string> Lines(const Node& log, const char* level, const std::string& text) {
    std::vector<std::string> found;
    for (const Node& line : log)
        if (line["level"] == level && line["text"].get<std::string>().find(text) != std::string::npos)
            found.push_back(line["text"]);
    return found;
}

// Uses up the log for every level, so whoever needs two levels reads once and calls Lines twice.
std::vector<std::string> Logged(Guest& guest, const char* level, const std::string& text) {
    return Lines(LogSinceLastRead(guest), level, text);
}

int ManagerView(Drive& game) { return game.Field("NetView", game.Get("Ostrel_GameplayManager")["path"], "viewId"); }

}  // namespace

TEST(HostileMember, GetsOneCarBuiltInEachGameAndNothingElse) {
    Party party;
    Guest& ann = party.Add("Ann", Node::object(), kThreeCars);
    Guest& bob = party.Add("Bob", Node::object(), kThreeCars);
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    ASSERT_TRUE(party.Until([&] { return Count(bob, "Flox_CarController") == 3 && bob.Cars().size() == 2; }));
    // A baseline rather than a fixed number, as the later checks ask only for the difference.
    const int cars = Count(bob, "Motra_CarController");
    for (Guest* game : {&ann, &bob}) LogSinceLastRead(*game);

    Intruder intruder(party.ServerAddress());
    intruder.Enter(Party::RoomOf(ann));
    party.Alongside([&] { intruder.Pump(); });
    // A player's car, the rivals of a mission that nobody plays, and the master's traffic.
    const Quat heading = AroundAxis(kUp, bob.OwnCar()["euler"][1].get<float>());
    const Vec3 ahead = PositionOf(bob.OwnCar()) + heading * Vec3(0, 0, 15);
    const char* others[] = {"AI Vehicles/Suspect", "AI Vehicles/Racer 1", "Traffic/TrafficSaloon"};
    for (int n = 1; n <= 20; ++n) {
        // A grid of five columns 5 apart and rows 7 apart, so no two cars share a place: n = 7
        // stands at (0, 7), n = 20 at (-10, 28).
        const Vec3 place = ahead + heading * Vec3(5.f * (n % 5) - 10, 0, 7.f * (n / 5));
        // Eleven player's cars, then three of each other kind: 12 is the suspect, 13 a racer, 14
        // traffic.
        intruder.Create(n, n <= 11 ? "Player Vehicles/Hatchback" : others[n % 3], place);
        party.Step(0.1);
    }
    // View 2 belongs to a car that was refused, so the call and the stream have no target. Neither
    // may add a second warning below.
    intruder.Call(intruder.View(2), "ApplyDamageRPC", {100.f}, To::Others);
    intruder.Stream(intruder.View(2), 1, {1.f});
    party.Step(1);
    for (Guest* game : {&ann, &bob}) {
        EXPECT_EQ(Count(*game, "Motra_CarController"), cars + 1) << game->name;
        EXPECT_EQ(Count(*game, "Flox_CarController"), 3) << game->name;
        EXPECT_TRUE(Builds(*game, intruder.View(1))) << game->name;
        // Nineteen of the twenty are refused, yet one line must cover them all.
        EXPECT_THAT(Logged(*game, "warning", "Network:"), ElementsAre(HasSubstr("actor 3"))) << game->name;
    }

    // Once its car has gone, another is built; a newcomer builds one of those the room keeps.
    intruder.Destroy(1);
    intruder.Create(21, "Player Vehicles/Coupe", ahead);
    EXPECT_TRUE(party.Until([&] { return Builds(ann, intruder.View(21)) && Builds(bob, intruder.View(21)); }));
    Guest& cid = party.Add("Cid", Node::object(), kThreeCars);
    party.QuickJoin(cid);
    ASSERT_TRUE(party.Until([&] { return Count(cid, "Flox_CarController") == 3 && cid.Cars().size() == 4; }));
    party.Step(1);
    for (Guest* game : {&ann, &bob, &cid}) {
        // The baseline, plus the intruder's one car and Cid's own.
        EXPECT_EQ(Count(*game, "Motra_CarController"), cars + 2) << game->name;
        EXPECT_EQ(Count(*game, "Flox_CarController"), 3) << game->name;
        const Node log = LogSinceLastRead(*game);
        // The comparison counts as 1 for Cid, who meets the refused cars for the first time, and
        // as 0 for Ann and Bob, who have warned already.
        EXPECT_EQ(Lines(log, "warning", "Network:").size(), game == &cid) << game->name;
        EXPECT_THAT(Lines(log, "error", ""), IsEmpty()) << game->name;
    }
}

class HostileMemberInAMission : public MissionRoom, public Test {
protected:
    // The base class is built first, so the party's server and Ann's room exist before the
    // intruder enters.
    HostileMemberInAMission() : MissionRoom("Dockside Dash", {}), intruder(party.ServerAddress()) {
        intruder.Enter(Party::RoomOf(annsGame));
        party.Alongside([this] { intruder.Pump(); });
    }
    // Sent to the master alone, with half a second for it to answer.
    void AskForTime(int seconds) {
        intruder.Call(ManagerView(*annsGame), "RPC_RequestAddTime", {seconds}, To::Master);
        party.Step(0.5);
    }
    static float TimeLimit(MissionPlay& play) { return play.game.Field("Ostrel_GameplayManager", "", "timeLimit"); }

    Intruder intruder;
};

TEST_F(HostileMemberInAMission, CannotSetTheClockOfTheRoomOrClaimAFinish) {
    AskForTime(-1000000);
    for (MissionPlay* play : present) EXPECT_EQ(TimeLimit(*play), -1) << "free roam";
    EXPECT_THAT(Logged(annsGame, "warning", "RPC_RequestAddTime"), ElementsAre(HasSubstr("no timed mission")));

    // Each gate gives 4 s, but only to those who pass it.
    Start({&ann, &bob});
    // 4 is what a true gate gives, so the amount cannot be what gets it refused. Three requests
    // leave one warning.
    for (const int seconds : {-1000000, 4, 1000}) AskForTime(seconds);
    // A changed limit would be announced to the room, where the intruder would hear it as well.
    EXPECT_FALSE(intruder.Heard("RPC_SyncTimeLimit"));
    for (MissionPlay* play : present) {
        EXPECT_GT(TimeLimit(*play), 0);
        // The loss of 1000000 would break the lower bound, the gain of 1000 the upper one.
        EXPECT_LE(TimeLimit(*play), play->Mission("time").get<float>());
    }
    EXPECT_THAT(Logged(annsGame, "warning", "RPC_RequestAddTime"), ElementsAre(HasSubstr("takes no part")));

    // Nor is a finish its to claim, which would end the run for both.
    const int run = annsGame->Field("NetView", "Ostrel_MissionObjectiveManager/Dockside Dash", "viewId");
    intruder.Call(ManagerView(*annsGame), "RPC_Mission_RequestWinnerAnnouncement", {intruder.LocalActor(), 0.0, run},
                  To::Master);
    party.Step(1);
    EXPECT_FALSE(intruder.Heard("RPC_Mission_AnnounceWinner"));
    for (MissionPlay* play : present)
        EXPECT_TRUE(play->IsPlaying()) << play->game.Field("Ostrel_Player", "@player", "playerName");
}

class HostileMemberInAPursuit : public MissionRoom, public Test {
protected:
    static constexpr const char* kSuspect = "Ostrel_MissionObjective_Pursuit_Vehicle_MP";

    HostileMemberInAPursuit() : MissionRoom("Downtown Takedown", {}), intruder(party.ServerAddress()) {
        intruder.Enter(Party::RoomOf(annsGame));
        party.Alongside([this] { intruder.Pump(); });
    }
    /// The one on the road, driven by that actor.
    static bool HasSuspectOf(MissionPlay& play, int owner) {
        // No suspect, two suspects or another owner all give false. Owners are actor numbers: Ann
        // is 1, Bob is 2.
        const Node suspects = play.game.GetAll(kSuspect);
        return suspects.size() == 1 && play.game.Field("NetView", suspects[0]["path"], "owner") == owner;
    }

    Intruder intruder;
};

TEST_F(HostileMemberInAPursuit, CannotClaimTheLastHitOnTheSuspect) {
    Start({&ann, &bob});
    Await("suspect", [](MissionPlay& play) { return HasSuspectOf(play, 1); });
    for (Guest* game : {&annsGame, &bobsGame}) LogSinceLastRead(*game);
    intruder.WriteProperties(Protocol::kRoom, {{"pursuitLastHit", intruder.LocalActor()},
                                               {"pursuitLastHitName", std::string("Intruder")},
                                               {"pursuitAIHealth", 0.f}});
    party.Step(1);
    for (Guest* game : {&annsGame, &bobsGame})
        EXPECT_THAT(Logged(*game, "warning", "may not write the room's"), SizeIs(3)) << game->name;

    // The suspect that Bob takes over carries on from what the room holds of its last hit.
    AnnLeaves();
    Await("Bob's suspect", [](MissionPlay& play) { return HasSuspectOf(play, 2); });
    // Had the write been kept, the intruder's number would stand here.
    EXPECT_EQ(bob.game.Field(kSuspect, "", "lastPlayerHitActorNumber"), 0);
}

TEST_F(HostileMemberInAPursuit, CannotTakeTheSuspectToNameTheWinner) {
    Start({&ann, &bob});
    Await("suspect", [](MissionPlay& play) { return HasSuspectOf(play, 1); });
    for (Guest* game : {&annsGame, &bobsGame}) LogSinceLastRead(*game);
    const int suspect = annsGame->Field("NetView", annsGame->Get(kSuspect)["path"], "viewId");
    const int bobsActor = 2;

    // As the suspect's driver it could wreck it at once, and give Bob the last hit.
    intruder.SendToRoom(Wire::SetOwner{suspect, intruder.LocalActor()});
    party.Step(1);
    // The 100 equals the suspect's full health, so one accepted call would be enough to wreck it.
    intruder.Call(suspect, "RPC_ApplyDamage", {0.f, 100.f, bobsActor, true, bobsActor});
    party.Step(2);
    for (MissionPlay* play : present) {
        const std::string name = play->game.Field("Ostrel_Player", "@player", "playerName");
        EXPECT_TRUE(HasSuspectOf(*play, 1)) << name;
        EXPECT_TRUE(play->IsUnderWay()) << name;
        EXPECT_EQ(play->game.Field(kSuspect, "", "health"), 100) << name;
        // Both began with nothing, so money would mean that somebody had won.
        EXPECT_EQ(play->Money(), 0) << name;
    }
    for (Guest* game : {&annsGame, &bobsGame})
        EXPECT_THAT(Logged(*game, "warning", "RPC_ApplyDamage"), ElementsAre(HasSubstr("may not make it")))
            << game->name;
}
