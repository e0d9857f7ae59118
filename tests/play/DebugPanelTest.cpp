/*
 * Works the debug panel from the outside and reads the effect in the car, the gameplay manager,
 * the money, the labels or the exported files. A Tab opens the panel, turns to one page and finds
 * its controls through the paths that the page's fields hold. The DebugPanel fixture gives each of
 * its tests a fresh data folder and expects no errors to be left at the end. The last test plays
 * two games in a Party instead and checks their errors itself. Many checks compare with a value
 * read before the action, so the order of the steps matters.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "tests/kit/Party.h"
#include "tests/play/MissionPlay.h"

using namespace testing;
using Node = Drive::Node;

namespace {

// Launch adds these to its flags; the test of the switched-off panel leaves them out and starts
// its game by itself.
const std::vector<std::string> kToolsOn{"--set", "Ostrel_Settings.enableDebugPanel=true", "--set",
                                        "Ostrel_Settings.enableDebugMessages=true"};
// Keeps other cars away from the player's. The performance test does without it, because it needs
// traffic to count.
const std::vector<std::string> kEmptyRoads{"--set", "Traffic.cars=[]"};

// The left side is taken by value, so the constants above stay unchanged, and a chain of several
// lists keeps their order.
std::vector<std::string> operator+(std::vector<std::string> flags, const std::vector<std::string>& more) {
    flags.insert(flags.end(), more.begin(), more.end());
    return flags;
}

/// Hands for one tab of the open panel. Controls go by the names of the tab's fields.
class Tab {
public:
    // The type's name follows from the page's, except that "Missions" loses its last letter: it
    // becomes Ostrel_DebugModule_Mission.
    Tab(Drive& game, const std::string& name)
        : game_(game), type_("Ostrel_DebugModule_" + (name == "Missions" ? "Mission" : name)) {
        // F12 both opens and closes the panel, so pressing it while the panel is visible would
        // hide the page that is about to be clicked.
        if (!game.Field("Ostrel_DebugPanel", "", "isVisible")) game.Press("F12");
        game.Click(name);
        game.Step(0.05);
    }

    Node Field(const std::string& name) { return game_.Field(type_, "", name); }
    // Takes two look-ups: the page's field gives the path of the label, and the label at that path
    // gives the text.
    std::string Text(const std::string& label) { return game_.Field("Label", Field(label), "text"); }
    bool CanUse(const std::string& control) { return game_.Field("Interactive", Field(control), "interactable"); }
    void Use(const std::string& control) { game_.Do({{"do", "click"}, {"path", Field(control)}}); }
    // The rows can be clicked only once the dropdown has opened, hence the step in between.
    void Pick(const std::string& dropdown, const std::string& row) {
        Use(dropdown);
        game_.Step(0.1);
        game_.Click(row);
    }
    /// Takes the handle by the middle of the track, and drags it past the right or the left end.
    void SlideToEnd(const std::string& slider, bool right) {
        const Vec3 middle = Drive::ToVec3(game_.Get("Slider", Field(slider)).at("position"));
        // 200 to either side of the middle has to lie beyond the track's end, so that the slider
        // stops at its limit.
        const float end = middle.x + (right ? 200 : -200);
        // Press, drag and release each get a step of their own, so that the game sees three states
        // and not just the last.
        for (const auto& [x, down] : {std::pair{middle.x, true}, {end, true}, {end, false}}) {
            // The object's y counts from the bottom and the pointer's from the top of a view 720
            // high: a slider at y 500 is touched at 220. A game started with another height would
            // need another number.
            game_.Do({{"do", "pointer"}, {"x", x}, {"y", 720 - middle.y}, {"down", down}});
            game_.Step(0.02);
        }
    }

private:
    Drive& game_;
    std::string type_;
};

class DebugPanel : public Test {
protected:
    // Plays 62 frames, 3.1 s at 20 a second, before the test takes over, since a scene begins in a
    // countdown.
    void Launch(const std::vector<std::string>& flags = kEmptyRoads) {
        game.emplace(std::vector<std::string>{"--scene", "Ostrel_City", "--data", data.Path()} + kToolsOn + flags);
        game->Step(3.1, 20);
    }
    // This reads the game, so every test of the fixture has to start one, by Launch or directly.
    void TearDown() override { EXPECT_THAT(game->Errors(), IsEmpty()); }

    Node Car(const char* type, const char* field) { return game->Field(type, "@player", field); }
    Node Manager(const char* field) { return game->Field("Ostrel_GameplayManager", "", field); }
    Vec3 Position() { return Drive::ToVec3(game->Get("Ostrel_Player", "@player").at("position")); }
    // Needs the Missions page to be showing. The wait after the click takes the mission past its
    // start, so that it is under way on return.
    void StartMission(Tab& tab, const std::string& name) {
        game->Step(0.3);
        tab.Pick("missionDropdown", name);
        tab.Use("startMissionButton");
        game->Step(3.4, 20);
    }
    /// The content of the data folder's file whose name starts so; empty if there is none.
    std::string Exported(const std::string& prefix) {
        // A directory is listed in no particular order, so if several files fit the prefix,
        // whichever comes first is returned.
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            if (entry.path().filename().string().starts_with(prefix)) return *Files::Read(entry.path());
        return "";
    }

    // Declared before the game so that it is destroyed after it: the folder outlasts the game that
    // writes to it.
    TemporaryFolder data;
    std::optional<Drive> game;
};

}  // namespace

TEST_F(DebugPanel, SwitchedOffOnlyTheConsoleOpens) {
    game.emplace(std::vector<std::string>{"--scene", "Ostrel_CityNight"} + kEmptyRoads);
    game->Press("F12");
    game->Press("F11");
    EXPECT_FALSE(game->Shows("Debug Panel"));
    EXPECT_TRUE(game->Shows("Clear"));
}

TEST_F(DebugPanel, QuickActionsPauseShowTheConsoleAndLeave) {
    Launch();
    game->Press("F12");
    game->Click("Pause");
    const double pausedAt = Manager("timeSinceGameStart");
    // The game's clock has to stand still here while the panel goes on measuring: frames of 1/20 s
    // read as 20.0.
    game->Step(0.6, 20);
    EXPECT_EQ(Manager("timeSinceGameStart"), pausedAt);
    EXPECT_TRUE(game->Shows("FPS: 20.0"));
    // Found through its field, so this second click, which resumes the game, does not depend on
    // what the button reads while paused.
    game->Do({{"do", "click"}, {"path", game->Field("Ostrel_DebugPanelUI", "", "pauseButton")}});
    game->Step(0.1);
    EXPECT_GT(Manager("timeSinceGameStart"), pausedAt);

    game->Click("Console");
    game->Click("Screenshot");
    game->Step(0.1);
    // This error is wanted, so it is read here, before TearDown expects that none is left. The
    // game runs without --render, so there is no picture to take.
    EXPECT_THAT(game->Errors(), ElementsAre(HasSubstr("there is no display")));
    EXPECT_TRUE(game->Shows("there is no display"));
    EXPECT_FALSE(game->Shows("Screenshot saved"));
    game->Press("F11");

    game->Press("F12");
    EXPECT_FALSE(game->Shows("Main Menu"));
    game->Press("F12");
    EXPECT_TRUE(game->Shows("Debug Panel"));
    game->Click("Restart");
    game->Step(0.1);
    // A restart leads back to the countdown that Launch otherwise waits out.
    EXPECT_EQ(Manager("gameState"), "Countdown");
    game->Press("F12");
    game->Click("Main Menu");
    EXPECT_EQ(game->Step(0.1).at("scene"), 0);
}

TEST_F(DebugPanel, ScreenshotsAreWrittenAndGiveTheTitleBack) {
    // Screenshots need a rendered picture, and the size given here is checked in the file below.
    Launch(kEmptyRoads + std::vector<std::string>{"--render", "--size", "640x360"});
    game->Press("F12");
    game->Click("Screenshot");
    game->Step(1, 10);
    // The second click comes 1 s after the first, when its message may still stand in the title's
    // place. What returns in the end has to be the title and not that message.
    game->Click("Screenshot");
    game->Step(1.5, 10);
    EXPECT_TRUE(game->Shows("Screenshot saved!"));
    game->Step(1, 10);
    EXPECT_TRUE(game->Shows("Debug Panel"));

    const std::string png = Exported("Ostrel_Screenshot_");
    // A picture of a single colour would pack into far fewer bytes. The assertion also stops the
    // test if no file was found, since substr(16) throws on an empty string.
    ASSERT_GT(png.size(), 20000u);
    // In a PNG these eight bytes follow the signature and the first chunk's length and type, high
    // byte first: 0x0280 is 640 and 0x0168 is 360. The length is passed because the zeros would
    // otherwise end the string.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x68", 8));  // its width and height
}

TEST_F(DebugPanel, VehicleCheatsActOnThePlayersCar) {
    Launch();
    Tab tab(*game, "Vehicle");
    const Vec3 spawn = Position();
    // Both ends of the slider are measured against this first value: after the right end has
    // tripled it, the left end must give half of the original, not half of the tripled torque.
    const float torque = Car("Motra_Engine", "maximumTorqueAsNM");
    tab.SlideToEnd("torqueSlider", true);
    EXPECT_FLOAT_EQ(Car("Motra_Engine", "maximumTorqueAsNM"), 3 * torque);
    tab.SlideToEnd("torqueSlider", false);
    EXPECT_FLOAT_EQ(Car("Motra_Engine", "maximumTorqueAsNM"), torque / 2);

    // The left end stops at 1, so the slider alone cannot bring the health to zero.
    tab.SlideToEnd("healthSlider", false);
    EXPECT_EQ(Car("Ostrel_Player", "health"), 1);
    tab.Use("repairButton");
    EXPECT_EQ(Car("Ostrel_Player", "health"), 100);
    EXPECT_EQ(tab.Text("healthText"), "Health: 100%");

    // The tank is made small and the health lowered further down, so that the cheats have
    // something to restore.
    game->Set("Motra_FuelTank", "@player", "fuelTankCapacity", 5);
    for (const char* cheat : {"invincibleToggle", "unlimitedFuelToggle", "unlimitedNosToggle"}) tab.Use(cheat);
    game->Set("Ostrel_Player", "@player", "health", 40);
    // The first pass presses both keys and drives for 4 s; the second lets them go.
    for (const bool down : {true, false}) {
        for (const char* key : {"W", "Left Shift"}) game->Hold(key, down);
        if (down) game->Step(4);
    }
    EXPECT_EQ(Car("Ostrel_Player", "health"), 100);
    EXPECT_EQ(Car("Motra_FuelTank", "fuelTankCapacity"), Car("Motra_FuelTank", "fuelTankCapacityDefault"));
    EXPECT_GT(Car("Motra_Nos", "amount"), 0.95);
    // Makes sure that the car has left its spawn, or the reset below would prove nothing.
    EXPECT_GT(Distance(Position(), spawn), 10);
    tab.Use("resetPositionButton");
    EXPECT_LT(Distance(Position(), spawn), 3);

    // Stands the car almost on its nose, 2 m up and heading 90. Righting it has to bring the
    // wheels to the ground and keep that heading within 3 degrees.
    game->Do({{"do", "place"}, {"path", "@player"}, {"position", {spawn.x, 2, spawn.z}}, {"pitch", 80}, {"yaw", 90}});
    tab.Use("flipVehicleButton");
    game->Step(2);
    EXPECT_THAT(tab.Text("physicsInfoText"), HasSubstr("Grounded: Yes"));
    EXPECT_NEAR(AngleDifference(game->Get("Ostrel_Player", "@player")["euler"][1], 90), 0, 3);

    // The spawned car must be neither drivable nor counted among the players, so the list is kept
    // for comparison.
    const Node players = Manager("allPlayers");
    tab.Pick("vehicleDropdown", "SUV");
    tab.Use("spawnVehicleButton");
    game->Step(0.1);
    EXPECT_FALSE(game->Field("Motra_CarController", "SUV(Clone)", "canControl"));
    EXPECT_EQ(Manager("allPlayers"), players);
}

TEST_F(DebugPanel, PerformanceTabMeasuresSwitchesAndExports) {
    // The empty list replaces the default kEmptyRoads, so traffic runs and can be counted.
    Launch({});
    Tab tab(*game, "Performance");
    // Chooses the page a second time on purpose: the count of log lines at the end would show a
    // second logger.
    game->Click("Performance");
    game->Step(2.2, 25);
    EXPECT_THAT(tab.Text("fpsStatsText"), AllOf(HasSubstr("<color=red>"), HasSubstr("Current: 25.")));
    EXPECT_THAT(tab.Text("memoryStatsText"), ContainsRegex("Allocated: [1-9][0-9]+\\.[0-9] MB"));
    EXPECT_GT(tab.Field("trafficCount"), 0);

    tab.SlideToEnd("trafficDensitySlider", true);
    EXPECT_EQ(game->Field("Flox_TrafficSpawner", "", "maximumActiveVehicles"), 50);
    tab.SlideToEnd("targetFPSSlider", true);
    EXPECT_EQ(tab.Text("targetFPSText"), "Target FPS: 320");
    tab.Pick("qualityDropdown", "Low");
    // Noted after "Low" is picked and before the toggle is used. The later check asks just for a
    // change, so it holds whether or not that quality has shadows.
    const bool hadShadows = Text::Contains(tab.Text("renderStatsText"), "Shadow Cascades: 1");
    for (const char* control : {"shadowsToggle", "trafficToggle", "gcButton", "clearCacheButton"}) tab.Use(control);
    game->Step(0.6);
    EXPECT_THAT(tab.Text("renderStatsText"), HasSubstr("Quality: Low"));
    EXPECT_NE(Text::Contains(tab.Text("renderStatsText"), "Shadow Cascades: 1"), hadShadows);
    EXPECT_EQ(tab.Field("trafficCount"), 0);

    // One logger, however often the tab was chosen; hidden it goes on, but nothing is measured.
    const std::string logged = tab.Field("performanceLog");
    game->Press("F12");
    // Taken once the panel is hidden, so that any measurement made in the next 2 s would show as a
    // difference.
    const Node history = tab.Field("fpsHistory");
    game->Step(2, 10);
    EXPECT_EQ(tab.Field("fpsHistory"), history);
    game->Press("F12");
    tab.Use("exportLogButton");
    const std::string file = Exported("Ostrel_Performance_");
    EXPECT_THAT(file,
                AllOf(StartsWith("Ostrel Performance Log\n"), HasSubstr(" MB\n====================\n\n" + logged)));
    // The log text was read before the 2 s spent hidden, and two more lines have come since; 11
    // line ends lie outside the log. If `logged` had 3, the file must have 11 + 3 + 2 = 16.
    EXPECT_EQ(std::ranges::count(file, '\n'), 11 + std::ranges::count(logged, '\n') + 2);
}

TEST_F(DebugPanel, MissionsAreStartedRetimedSkippedAndEnded) {
    Launch();
    Tab tab(*game, "Missions");
    MissionPlay gates(*game, "Dockside Dash"), cones(*game, "Cone Crusher");
    // Without a score there is no money on top of the reward, so the balance can be checked to the
    // exact sum.
    game->Set("Ostrel_Player", "@player", "scoreMultiplier", 0);
    EXPECT_FALSE(tab.CanUse("completeMissionButton"));
    const int money = gates.Money();

    StartMission(tab, "Dockside Dash");
    ASSERT_TRUE(gates.IsUnderWay());
    EXPECT_FALSE(tab.CanUse("startMissionButton"));
    tab.SlideToEnd("timerSlider", true);
    // The right end sets 180 s. The clock runs on during the drag, hence the tolerance of 0.2.
    EXPECT_NEAR(Manager("timeLimit"), 180, 0.2);
    EXPECT_EQ(tab.Text("timerText"), "03:00");
    tab.Use("infiniteTimerToggle");
    // -1 stands for a mission without a time limit.
    EXPECT_EQ(Manager("timeLimit"), -1);
    // The click puts the focus in the field, which the typed text needs to arrive there.
    tab.Use("rewardOverrideInput");
    game->Do({{"do", "type"}, {"text", "777"}});
    tab.Use("applyRewardButton");

    const int gateCount = gates.Mission("remainingCheckpoints");
    tab.Use("teleportToObjectiveButton");
    game->Step(1);
    EXPECT_EQ(gates.Mission("remainingCheckpoints"), gateCount - 1);
    // The teleport took one gate, so of 8 gates 7 are left and 7 clicks follow; the last of them
    // wins the mission.
    for (int left = gateCount - 1; left > 0; --left) game->Click("Skip Checkpoint");
    game->Step(0.1);
    EXPECT_FALSE(gates.IsPlaying());
    EXPECT_EQ(gates.Money(), money + 777);

    StartMission(tab, "Cone Crusher");
    // The endless time chosen in the mission before must not carry over and leave the slider
    // unusable.
    EXPECT_TRUE(tab.CanUse("timerSlider"));
    const int coneCount = cones.Mission("remainingObstacles");
    game->Click("Skip Obstacle");
    tab.Use("teleportToObjectiveButton");
    tab.Use("autoCompleteToggle");
    game->Step(0.6);
    // The skip, the teleport and the automatic completion take at least one cone each, so of 20 at
    // most 17 may be left.
    EXPECT_LE(cones.Mission("remainingObstacles"), coneCount - 3);
    tab.Use("failMissionButton");
    game->Step(0.3);
    EXPECT_FALSE(cones.IsPlaying());
    // A failed mission pays nothing, so the balance still holds just the first reward.
    EXPECT_EQ(cones.Money(), money + 777);
    EXPECT_THAT(tab.Text("missionStatsText"), HasSubstr("Completed: 2"));
}

TEST_F(DebugPanel, TheSuspectIsWornDownAndARaceIsJumpedThrough) {
    Launch();
    Tab tab(*game, "Missions");
    MissionPlay pursuit(*game, "Downtown Takedown"), race(*game, "Harbour Sprint");
    game->Set("Ostrel_Player", "@player", "scoreMultiplier", 0);
    const int money = race.Money();

    StartMission(tab, "Downtown Takedown");
    // Read while the mission runs, to be compared with the money once five blows have finished the
    // suspect.
    const int bounty = pursuit.Mission("reward");
    for (int blow = 0; blow < 5; ++blow) game->Click("Damage AI");
    game->Step(0.1);
    EXPECT_EQ(race.Money(), money + bounty);

    StartMission(tab, "Harbour Sprint");
    const int prize = race.Mission("reward");
    const int next = Car("Ostrel_RacePositioner", "currentWaypointIndex");
    tab.Use("teleportToObjectiveButton");
    game->Step(0.5);
    // The jump goes about 8 waypoints on; the margin of 2 allows for where the car lands and how
    // far it rolls in half a second.
    EXPECT_NEAR(Car("Ostrel_RacePositioner", "currentWaypointIndex"), next + 8, 2);
    // In a race this field holds the place, so the jump has put the player first.
    EXPECT_EQ(race.Mission("percentage"), 1);
    // So many waypoints lead past the end of the route; the jump then has to finish the race and
    // bring the prize.
    game->Set("Ostrel_DebugModule_Mission", "", "raceWaypointsToSkip", 1000);
    tab.Use("teleportToObjectiveButton");
    game->Step(1);
    EXPECT_EQ(race.Money(), money + bounty + prize);
}

TEST(DebugPanelInARoom, TwoPlayersMeetShareATestCarAndAMissionAndOneIsKicked) {
    Party party;
    // The markup in the name is deliberate: the room's texts below must show it as typed.
    Party::Guest& ann = party.Add("<b>Ann", Node::object(), kToolsOn + kEmptyRoads);
    Party::Guest& bob = party.Add("Bob", Node::object(), kToolsOn + kEmptyRoads);
    Drive &annsGame = *ann.operator->(), &bobsGame = *bob.operator->();
    Tab host(annsGame, "Multiplayer"), visitor(bobsGame, "Multiplayer");

    // The left end allows two players, which the "2/2" below confirms.
    host.SlideToEnd("maxPlayersSlider", false);
    ann->Set("TextField", host.Field("roomNameInput"), "text", "DebugRoom");
    host.Use("connectButton");
    visitor.Use("networkModeToggle");
    ASSERT_TRUE(party.Until([&] { return ann->Shows("In Lobby (Ready)"); }));
    host.Use("createRoomButton");
    ASSERT_TRUE(party.Until([&] { return ann.HasNetworkCar() && bob->Shows("In Lobby (Ready)"); }));
    // Brings Bob into the room that Ann has just made, under the name typed above.
    visitor.Use("debugRoomButton");
    ASSERT_TRUE(party.Until([&] { return bob.Cars().size() == 2 && bob->Shows("Players: 2/2\nMaster: <b>Ann"); }));
    EXPECT_TRUE(bob->Shows("- <b>Ann (Master) [ID: 1]\n- Bob (You) [ID: 2]"));
    EXPECT_FALSE(visitor.CanUse("kickAllButton"));
    EXPECT_TRUE(party.Until([&] { return !bob->Shows("In: 0.0 KB/s"); }));

    host.Use("spawnAIButton");
    ASSERT_TRUE(party.Until([&] { return bob.Cars().size() == 3; }));
    const std::string testCar = ann.Cars().back().at("path");
    EXPECT_TRUE(ann->Field("Motra_CarController", testCar, "externalControl"));
    // The test car is the third car in the room but must not count as a third player.
    EXPECT_EQ(bob->Field("Ostrel_GameplayManager", "", "allPlayers").size(), 2u);

    // Bob is not the master, so his start has to be refused with a message before Ann's is tried.
    Tab(bobsGame, "Missions").Use("startMissionButton");
    MissionPlay annsRun(annsGame, "Cone Crusher"), bobsRun(bobsGame, "Cone Crusher");
    EXPECT_TRUE(bobsRun.Toasts("Only Master Client can start missions!"));
    Tab missions(annsGame, "Missions");
    missions.Pick("missionDropdown", "Cone Crusher");
    missions.Use("startMissionButton");
    ASSERT_TRUE(party.Until([&] { return annsRun.IsPlaying() && bobsRun.IsPlaying(); }));
    // The two cars must stand side by side at the start, about 4.4 m apart, and not on one spot.
    EXPECT_NEAR(Distance(Drive::ToVec3(ann.OwnCar()["position"]), Drive::ToVec3(bob.OwnCar()["position"])), 4.4, 0.5);

    // Ann's panel still shows Missions. A Tab turns to its page only when it is made, so the page
    // is chosen again before `host` is used.
    ann->Click("Multiplayer");
    host.Use("latencySlider");  // its middle: 250 ms each way
    // 250 ms each way make a round trip of about 500 ms, hence three digits. Value() yields a
    // plain bool, so a reading that does not fit yet is tried again and fails nothing.
    EXPECT_TRUE(party.Until([&] { return Value(host.Text("networkStatsText"), ContainsRegex("Ping: [0-9]{3}ms")); }));
    host.Use("kickAllButton");
    bob->Click("Multiplayer");
    EXPECT_TRUE(party.Until([&] { return bob->Shows("Connection: Disconnected") && ann->Shows("Players: 1/2"); }));
    host.Use("leaveRoomButton");
    EXPECT_TRUE(party.Until([&] { return ann->Shows("In Lobby (Ready)"); }));
    EXPECT_THAT(ann->Errors(), IsEmpty());
    EXPECT_THAT(bob->Errors(), IsEmpty());
}
