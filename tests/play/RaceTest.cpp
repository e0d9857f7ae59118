/*
 * Runs races alone and in a room, and checks the finishing place, the payout, the racers' own
 * driving and who is named the winner. In a race the mission's "percentage" holds the player's
 * place and "percentageOver" the number of cars, and the tests read both. The solo tests drive the
 * route with an Autopilot on a lane chosen for the given racers. The room tests mostly set cars
 * down just before the line, so the order of those placements and the waits between them decide
 * who wins.
 */
#include <gmock/gmock.h>

#include "content/city/Polyline.h"
#include "tests/kit/Autopilot.h"
#include "tests/play/Contender.h"
#include "tests/play/MissionRoom.h"

using namespace testing;

namespace {

constexpr const char* kRace = "Harbour Sprint";
constexpr const char* kRacer = "Ostrel_MissionObjective_Race_Vehicle_MP";
constexpr const char* kFinish = "Ostrel_MissionObjective_Race_Finisher_MP";

/// Rolling towards the line from `before` metres, `right` metres beside the middle of the road.
void PutBeforeFinish(MissionPlay& play, const std::string& car, float before, float right) {
    // Worked out once and kept for later calls. It is the route of the plan "Race", so the helper
    // fits that race alone, whichever client is passed.
    static const Polyline route = MissionPlay::Route("Race");
    // The finish is turned into a distance along the route and `before` is taken off: a line at
    // 900 m and a `before` of 25 put the car at 875 m.
    const Pose pose = Polylines::At(route, Polylines::NearestAlong(route, play.Places(kFinish).at(0)) - before);
    // A negative `right` is to the left of the middle. At 15 m/s a car set down 6 m before the
    // line needs about 0.4 s to reach it.
    play.game.Place(car, pose.ToWorld({right, 0.05f, 0}), Bearing(Ahead(pose)), Ahead(pose) * 15.f);
}

int FinishedRacers(MissionPlay& play) {
    const Drive::Node racers = play.game.GetAll(kRacer);
    return std::ranges::count_if(racers, [](const Drive::Node& racer) { return racer["fields"]["finished"] == true; });
}

/// The racers of the race in assets/Missions/<file>.json.
Drive::Node RacersOf(const std::string& file) {
    for (const auto& [name, plan] : MissionPlay::Plans())
        if (name == file) return plan.at("racers");
    // An unknown name stops the test. An empty list would let comparisons of the number of racers
    // pass as 0 against 0.
    throw std::runtime_error("no race in " + file);
}

/// Each race of assets/Missions.
class Race : public TestWithParam<MissionPlay::Plan> {};

class RaceInRoom : public MissionRoom, public Test {
protected:
    RaceInRoom() : MissionRoom(kRace, {}) {}

    void StartWithRacers(const std::vector<MissionPlay*>& players) {
        // Racers left from the round before would satisfy the wait below, so they have to be gone
        // before the start.
        Await("empty grid", [](MissionPlay& play) { return play.game.GetAll(kRacer).empty(); });
        Start(players);
        Await("moving racers", [](MissionPlay& play) {
            const Drive::Node racers = play.game.GetAll(kRacer);
            // The size is compared first, so racers[0] is not touched while the list is still
            // filling.
            return racers.size() == 3 && Length(Drive::ToVec3(racers[0]["velocity"])) > 1;
        });
    }
    /// On the client that drives it.
    void BringRacerHome(MissionPlay& owner, int index) {
        // Racers 0, 1 and 2 land 5, 2 and -1 m to the right of the middle, so they come in side by
        // side, 3 m apart, without touching.
        PutBeforeFinish(owner, owner.game.GetAll(kRacer).at(index)["path"], 6, 2.f + 3 * (1 - index));
    }
};

}  // namespace

TEST_P(Race, IsWonTwiceAndLostTwiceAndEachWinPaysOnce) {
    Drive game(MissionPlay::Flags());
    MissionPlay play(game, GetParam().name);
    const Drive::Node racers = RacersOf(GetParam().file);
    const Polyline line = Polylines::Offset(MissionPlay::Route(GetParam().file), Contender::FreeLane(racers));
    const std::string everyCar = std::to_string(racers.size() + 1);
    play.SetMarker("markerCooldown", 1);
    game.Step(0.1);
    int money = play.Money();

    for (const bool fast : {true, true, false, false}) {
        play.Start();
        EXPECT_EQ(game.GetAll(kRacer).size(), racers.size());
        // The player starts last: with three racers the screen has to show "4 / 4".
        EXPECT_TRUE(game.Shows(everyCar + " / " + everyCar));

        Autopilot pilot(game, line);
        pilot.topSpeed = fast ? 150 : 60;
        int place = 0;
        // The condition also records the place. Once the mission is over, the || skips the read,
        // so `place` keeps its last value from the race. A place of 0 during the race ends the run
        // too, and the assertion below then fails.
        pilot.Run(150, [&] { return !play.IsPlaying() || !(place = play.Mission("percentage")); });
        ASSERT_FALSE(play.IsPlaying());
        // The slow rounds have to end behind every racer: with three of them, in place 4.
        EXPECT_EQ(place, fast ? 1 : static_cast<int>(racers.size()) + 1);
        EXPECT_TRUE(play.Toasts(fast ? "Success!" : "Failed!"));
        game.Step(0.5);
        if (fast) money += play.Mission("reward").get<int>();
        EXPECT_EQ(play.Money(), money);
        EXPECT_THAT(game.GetAll(kRacer), IsEmpty());
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Race, ValuesIn(MissionPlay::PlansOf("Race")),
                         [](const auto& info) { return MissionPlay::TestName(info.param.file); });

// Runs once per scene and seed, without a parameter, although its fixture takes one: GetParam must
// not be called in a TEST_F.
TEST_F(Race, TheRacersWaitForTheStartAndAllFinishUnaided) {
    // With traffic, which the race must keep off the roads even before its first cars are made.
    for (const auto& [scene, seed] : {std::pair{"Ostrel_City", "1"}, {"Ostrel_CityNight", "2"}}) {
        Drive game({"--scene", scene, "--seed", seed});
        MissionPlay play(game, kRace);
        play.Start();
        for (const Drive::Node& racer : game.GetAll(kRacer))
            EXPECT_LT(Distance(Drive::ToVec3(racer["position"]), Drive::ToVec3(game.Get("Ostrel_Player")["position"])),
                      20);

        // Only the last racer's finish ends it this long before the time is up.
        game.Step(60);
        // Together with the check 15 s later this sets a window: no racer home after 60 s, and the
        // race over after 75 s. A change to the racers' speed or to the route can break either end
        // of it.
        EXPECT_EQ(FinishedRacers(play), 0) << "too quick for the first car";
        game.Step(15);
        EXPECT_FALSE(play.IsPlaying()) << "seed " << seed;
    }
}

/// A --set of the racers is raced as a file of them would be: a racer that it adds starts too.
TEST_F(Race, MakesEachRacerThatASetAdds) {
    Drive::Node racers = RacersOf("Race");
    Drive::Node added = racers[0];
    // An entry without "ahead" counts as 0, so its copy would stand at 12.
    added["ahead"] = added.value("ahead", 0.f) + 12;  // two cars' lengths before the first, in its lane
    racers.push_back(added);
    std::vector<std::string> flags = MissionPlay::Flags();
    // The setting replaces the whole list, so the dump holds the original racers as well as the
    // added one.
    flags.insert(flags.end(), {"--set", "Missions/Race.racers=" + racers.dump()});
    Drive game(flags);
    MissionPlay play(game, kRace);
    play.Start();
    EXPECT_EQ(game.GetAll(kRacer).size(), racers.size());
    // The place in front of the slash is left open; the total has to count the new racer. Three
    // racers become four, and with the player the screen shows " / 5".
    EXPECT_TRUE(game.Shows(" / " + std::to_string(racers.size() + 1)));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Race, ARacerOfTheQuickerStyleBeatsAPlayerWhoKeepsTo60RoundTheStreetBlocks) {
    // Along Depot Road and round the block of Foundry Street, Canal Street and Anchor Street: 10 m wide, with a
    // right-angled corner every 140 to 250 m.
    const Drive::Node mission = {
        {"name", kRace},
        {"site", 0},
        {"time", 300},
        {"route", {{{"roads", {{910, 680}, {1090, 680}, {1090, 820}, {1340, 820}, {1340, 675}, {1215, 680}}}}}},
        {"startAt", 20}};
    const Drive::Node racers = {{{"car", "Hatchback"}, {"driver", "Racer"}, {"lane", 2}, {"ahead", 9}}};
    // The racers first, whose lanes are too wide for the street.
    Drive game({"--scene", "Ostrel_City", "--set", "Traffic.cars=[]", "--set", "Missions/Race.racers=" + racers.dump(),
                "--set", "Missions/Race.mission.route=" + mission["route"].dump(), "--set",
                "Missions/Race.mission.startAt=20", "--set", "Missions/Race.mission.time=300", "--set",
                "Missions/Race.runOut=100"});
    MissionPlay play(game, kRace);
    play.Start();
    // The same JSON feeds the game's route setting and this line, so the autopilot follows the
    // road that is raced. The start and the time are written out again in the flags, so a change
    // to them has to be made in both places.
    const Polyline route = MissionPlay::RouteOf(mission);
    Autopilot pilot(game, Polylines::Offset(route, Contender::FreeLane(racers)));
    pilot.topSpeed = 60;
    int place = 0;
    const double seconds = pilot.Run(300, [&] { return !play.IsPlaying() || !(place = play.Mission("percentage")); });
    // Both positions are turned into distances along the route, so bends count at their full
    // length. A line at 700 m and a car at 640 m give 60. The figure is for the printout; no check
    // depends on it.
    const float shortBy =
        Polylines::NearestAlong(route, play.Places(kFinish).at(0)) -
        Polylines::NearestAlong(route, Drive::ToVec3(game.Get("Motra_CarController", "@player")["position"]));
    std::printf("The racer finished after %.1f s, when the player who kept to 60 km/h was %.0f m short of the line\n",
                seconds, shortBy);
    // There are two cars in this race, so place 2 is the last.
    EXPECT_EQ(place, 2);
    EXPECT_TRUE(play.Toasts("Failed!"));
}

TEST_F(Race, AShortCutToTheLineDoesNotWin) {
    Drive game(MissionPlay::Flags());
    MissionPlay play(game, kRace);
    play.Start();
    game.Step(5);
    PutBeforeFinish(play, "@player", 8, 0);
    // At 15 m/s the 8 m take a little over half a second, so the car has crossed the line within
    // this step.
    game.Step(1);
    EXPECT_TRUE(play.Toasts("Failed!"));
}

TEST_F(RaceInRoom, HasOneWinnerAndEndsWhenEverybodyRunsOutOfTime) {
    StartWithRacers({&ann, &bob});
    // Three racers and two players. Both clients should know the full field before cars are set
    // down at the line.
    Await("five cars", [](MissionPlay& play) { return play.Mission("percentageOver") == 5; });
    PutBeforeFinish(ann, "@player", 25, -3);
    // Both cars roll at 15 m/s, so Bob has about 0.7 s to go and Ann 1.7 s. The 6 m between their
    // lanes keep them from touching.
    PutBeforeFinish(bob, "@player", 10, 3);
    // The line is 3 m to the right, the side on which he was just put down, so he does not swerve
    // across the road.
    DriveUntil(bob, Polylines::Offset(MissionPlay::Route("Race"), 3), 60, [&] { return !bob.IsPlaying(); });
    AwaitEnd();
    EXPECT_TRUE(bob.Toasts("You win! First to finish!"));
    EXPECT_TRUE(ann.Toasts("Bob won the race!"));

    StartWithRacers({&bob, &ann});
    BringRacerHome(ann, 0);
    // The racer's finish has to be known before Bob follows it over the line; otherwise the test
    // would leave open which of the two came first.
    Await("finished racer", [](MissionPlay& play) { return FinishedRacers(play) == 1; });
    PutBeforeFinish(bob, "@player", 6, -4);
    AwaitEnd();
    for (MissionPlay* play : present) EXPECT_TRUE(play->Toasts("AI won the race!"));

    StartWithRacers({&ann, &bob});
    RunOutOfTime(ann);
    RunOutOfTime(bob);
    AwaitEnd();
    EXPECT_EQ(Wins(ann), 0);
    // His win is from the first round; neither the racer's victory nor the round that ran out of
    // time adds one.
    EXPECT_EQ(Wins(bob), 1);
}

TEST_F(RaceInRoom, EndsThoughTheMasterTakesNoPartOrLeaves) {
    StartWithRacers({&bob});
    for (int racer = 0; racer < 3; ++racer) BringRacerHome(bob, racer);
    AwaitEnd();
    EXPECT_TRUE(bob.Toasts("AI won the race!"));

    StartWithRacers({&bob});
    PutBeforeFinish(bob, "@player", 6, 0);
    AwaitEnd();
    EXPECT_EQ(Wins(ann), 0);

    // Her racers go with her, which is no win for them.
    StartWithRacers({&ann, &bob});
    AnnLeaves();
    // Ann and her three racers have to drop out of the count, from five cars to one, before Bob
    // finishes. Otherwise the test would not show that a race can be won alone after the others
    // have gone.
    Await("lone car", [](MissionPlay& play) { return play.Mission("percentageOver") == 1; });
    PutBeforeFinish(bob, "@player", 6, 0);
    AwaitEnd();
    // The second and third rounds; the first went to the racers.
    EXPECT_EQ(Wins(bob), 2);
}
