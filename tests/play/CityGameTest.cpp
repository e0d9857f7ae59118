/*
 * Plays the city as a player would, with held keys, clicks and stepped time, and reads the results
 * from component fields and from the texts on screen. The fixture starts the game on a temporary
 * data folder with no traffic, so that other cars can't disturb a run. Most tests first wait out
 * the countdown, during which the car stays put. The lobby test at the end does without the
 * fixture, as it needs a save file in place before the game starts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "content/Content.h"
#include "content/city/CitySites.h"
#include "engine/storage/Files.h"
#include "tests/kit/Drive.h"
#include "tests/play/MissionPlay.h"

using namespace testing;

namespace {

/// The city with empty roads.
class CityGame : public Test {
protected:
    CityGame() { Launch(); }

    // May be called again to restart the game: emplace destroys the running one before it makes
    // the next. Both use the same data folder, so the second finds what the first saved.
    void Launch() {
        game.emplace(std::vector<std::string>{"--scene", "1", "--data", data.Path(), "--set", "Traffic.cars=[]"});
    }
    // The countdown takes about three seconds. At 2.5 it still shows "1" and the car doesn't
    // answer to the throttle.
    void AwaitStart() { game->Step(3.1); }
    // Steps the game a quarter of a second at a time until the condition holds or the time is used
    // up, so the seconds are the game's and not the clock's. The condition is evaluated once more
    // for the result and must therefore have no side effects.
    bool Within(double seconds, const std::function<bool()>& condition) {
        for (; seconds > 0 && !condition(); seconds -= 0.25) game->Step(0.25);
        return condition();
    }
    float Player(const char* field) { return game->Field("Ostrel_Player", "@player", field); }
    float Speed() { return game->Field("Motra_CarController", "@player", "speed"); }

    /// As the HUD shows it.
    int Money() {
        const Drive::Node reply = game->Do({{"do", "texts"}});
        for (const Drive::Node& label : reply.at("texts"))
            if (label.at("path") == "HUD/Status/Top/Money/Text")
                return std::stoi(label.at("text").get<std::string>().substr(2));
        // The two characters before the number are cut off, and stoi stops at the first character
        // that is no digit. A thousands separator would thus break this: "10,250" would read as
        // 10.
        throw std::runtime_error("The money is not shown.");
    }

    // Declared before the game so that it is destroyed after it: the folder outlasts the game that
    // writes there.
    TemporaryFolder data;
    std::optional<Drive> game;
};

// Works the ramp out from the content in a world of the test's own rather than asking the running
// game, so the test needs no fixed coordinates. It throws if the city has no ramp.
CitySites::Ramp FirstRamp() {
    TestWorld world;
    RegisterContent({});
    return CitySites::OfCity().ramps.at(0);
}

}  // namespace

TEST_F(CityGame, NoTwoScreensNorAScreenAndADrivingControlTakeOneKey) {
    // Who takes each key, by its name as the game compares them, in any case and without spaces: the driving controls'
    // keyboard bindings, the key that starts a mission, and every field of the city's components, switched off or not,
    // that holds a key (its name holds "Key", as "pauseKey" and "invokerKeyAlternative" do).
    AwaitStart();
    std::map<std::string, std::vector<std::string>> takers;
    const auto take = [&](std::string key, const std::string& taker) {
        // "Left Shift" becomes "leftshift", so different spellings of a key meet in one entry.
        std::erase(key, ' ');
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // A list rather than a set, so that two takers with the same name still count as two.
        takers[key].push_back(taker);
    };
    const auto asset = [](const char* file) { return Drive::Node::parse(std::ifstream(Files::AssetFolder() / file)); };
    const Drive::Node inputs = asset("Motra_InputActions.json");
    for (const Drive::Node& map : inputs.at("inputActions").at("maps"))
        for (const Drive::Node& action : map.at("actions"))
            for (const Drive::Node& binding : action.at("bindings"))
                if (const std::string path = binding.value("path", ""); path.starts_with("Keyboard/"))
                    take(path.substr(std::string_view("Keyboard/").size()), action.at("name"));
    take(asset("Ostrel_Settings.json").at("missionConfirmKey"), "Ostrel_Settings.missionConfirmKey");
    const Drive::Node components = game->Do({{"do", "get"}, {"type", "Component"}, {"inactive", true}}).at("objects");
    for (const Drive::Node& component : components)
        for (const auto& [field, value] : component.at("fields").items())
            if (field.find("Key") != std::string::npos && value.is_string() && !value.get<std::string>().empty())
                take(value, component.at("path").get<std::string>() + "." + field);

    // The debug console's, the pause's, the car's reset and the chat's.
    for (const char* key : {"f11", "escape", "r", "return"})
        ASSERT_THAT(takers, Contains(Key(key))) << '"' << key << "\" was not found among the keys taken";
    for (const auto& [key, who] : takers) EXPECT_THAT(who, SizeIs(1)) << '"' << key << "\" is taken twice";
}

TEST_F(CityGame, SpeedAJumpAndADriftEarnMoneyThatIsStillThereAfterQuitting) {
    game->Hold("W");
    game->Step(2.5);
    EXPECT_TRUE(game->Shows("1"));
    EXPECT_NEAR(Speed(), 0, 0.5f);
    // Completes the 3.1 seconds of the countdown. W is held all along, so the car pulls away as
    // soon as it may.
    game->Step(0.6);

    const Pose start = FirstRamp().start;
    const float yaw = ToEuler(start.rotation).y;
    game->Place("@player", start.position, yaw);
    ASSERT_TRUE(Within(20, [&] { return Player("score_Stunt") > 0; }));
    game->Step(2);
    EXPECT_GT(Player("score_Speed"), 200);
    EXPECT_GT(Player("score_Stunt"), 50);
    EXPECT_GT(Player("health"), 90);

    // Sets off again from the ramp's start at 18 m/s, about 65 km/h, so the drift needs no run-up.
    // W is still held from the beginning.
    game->Place("@player", start.position, yaw, start.rotation * kForward * 18.f);
    for (const char* key : {"A", "Space"}) game->Hold(key);
    game->Step(1.3);
    EXPECT_GT(Player("score_Drift"), 20);

    for (const char* key : {"W", "A"}) game->Hold(key, false);
    // Lets the scores settle with throttle and steering released, since they are read one after
    // another and then compared with the money.
    game->Step(6);
    const float score = Player("score_Speed") + Player("score_Stunt") + Player("score_Drift");
    const int money = Money();
    // The player starts with 10,000. A second that scores 10.7 pays 10, so the money falls a
    // little further behind the score with each second that earns; the 20 allows for that.
    EXPECT_NEAR(money, 10000 + score, 20) << "each second's fraction is dropped";
    EXPECT_THAT(game->Errors(), IsEmpty());

    // The game has to have quit before the next launch, which then reads the money from the saved
    // data alone.
    EXPECT_EQ(game->Quit(), 0);
    Launch();
    game->Step(2);
    EXPECT_EQ(Money(), money);
}

TEST_F(CityGame, SpeedingPastThePoliceEndsInAChaseAFineAndFreedom) {
    const auto is = [this](const char* state) { return game->Field("Ostrel_Player", "@player", state).get<bool>(); };
    AwaitStart();
    // A police car waits beside the avenue that leads from the spawn point.
    game->Hold("W");
    ASSERT_TRUE(Within(20, [&] { return is("inPursue"); }));

    game->Press("Escape");
    const float felony = Player("felony");
    game->Step(2);
    // Compared exactly, since even one frame's growth would mean that the pursuit runs on behind
    // the pause screen.
    EXPECT_EQ(Player("felony"), felony) << "it grows by the frame, but not in a pause";
    game->Press("Escape");
    game->Step(0.5);
    EXPECT_GT(Player("felony"), felony);

    game->Hold("W", false);
    game->Hold("S");
    ASSERT_TRUE(Within(8, [&] { return Speed() < 20; }));
    // S also drives the car backwards from a standstill, as the end of this test uses it. So it is
    // released while the car still rolls, and Space brings it to rest and keeps it there until the
    // arrest.
    game->Hold("S", false);
    game->Hold("Space");
    ASSERT_TRUE(Within(60, [&] { return is("busted"); }));

    game->Hold("Space", false);
    game->Step(1);
    // Both are read before the click: the button's label contains the fine, so 250 is clicked as
    // "Pay $250", and the money is needed to see exactly that much taken.
    const int fine = Player("policeFineMoney"), money = Money();
    EXPECT_GT(fine, 100);
    game->Click(fmt::format("Pay ${}\nTo Be Free!", fine));
    game->Step(0.5);
    EXPECT_EQ(Money(), money - fine);
    EXPECT_FALSE(is("inPursue"));

    // The police may be standing in the way on one side.
    const auto drivesOff = [&](const char* key) {
        game->Hold(key);
        // Takes the absolute value because driving off in reverse counts as well.
        const bool moved = Within(3, [&] { return std::abs(Speed()) > 5; });
        game->Hold(key, false);
        return moved;
    };
    // S is tried only if W didn't get the car moving.
    EXPECT_TRUE(drivesOff("W") || drivesOff("S"));
    EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST_F(CityGame, AWreckedPlayerStartsAgain) {
    AwaitStart();
    const Vec3 spawn = Drive::ToVec3(game->Get("Ostrel_Player", "@player").at("position"));
    // At the houses beside the avenue.
    game->Set("Ostrel_Player", "@player", "health", 2);
    game->Place("@player", spawn + Vec3(80, 0, 0), 180, {0, 0, -25});
    game->Step(2);
    EXPECT_TRUE(game->Shows("WRECKED"));
    game->Click("Try again");
    game->Step(0.5);
    EXPECT_FALSE(game->Shows("WRECKED"));
    EXPECT_EQ(Player("health"), 100);
    // Health alone could be restored on the spot, so the distance shows that the player is also
    // back at the start.
    EXPECT_LT(Distance(Drive::ToVec3(game->Get("Ostrel_Player", "@player").at("position")), spawn), 0.5f);
    EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST_F(CityGame, ThePauseScreenStopsTheCarAndLeadsOnByTouch) {
    AwaitStart();
    game->Hold("W");
    game->Step(2);
    // Clicks the button by its path in the HUD, where the other tests press Escape.
    const auto pause = [this] {
        game->Do({{"do", "click"}, {"path", "HUD/Status/Top/Pause"}});
        game->Step(0.5);
    };

    pause();
    const float speed = Speed();
    game->Step(2);
    // W is still held, so an unchanged speed means that the car is frozen and not merely coasting.
    EXPECT_EQ(Speed(), speed);
    game->Click("Resume");
    game->Step(1);
    EXPECT_GT(Speed(), speed);

    pause();
    game->Click("Restart");
    // Restarting brings the countdown back: after 2.5 seconds the car still stands despite the
    // held W, and two seconds later it is moving.
    game->Step(2.5);
    EXPECT_NEAR(Speed(), 0, 0.5f);
    game->Step(2);
    EXPECT_GT(Speed(), 5);

    pause();
    game->Click("Main menu");
    EXPECT_EQ(game->Step(0.1).at("scene"), 0);
    EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST_F(CityGame, EscapeLeavesTheControlsPageBeforeThePause) {
    AwaitStart();
    const auto escape = [this] {
        game->Press("Escape");
        game->Step(0.3);
    };
    escape();
    game->Click("Controls");
    game->Step(0.3);
    ASSERT_TRUE(game->Shows("Reset all"));
    // The second Escape closes just the controls page. If the pause screen took the same press,
    // "Paused" would be gone too.
    escape();
    EXPECT_TRUE(game->Shows("Paused"));
    EXPECT_TRUE(game->Shows("Drift assist"));
    EXPECT_FALSE(game->Shows("Reset all"));
    escape();
    EXPECT_FALSE(game->Shows("Paused"));
}

TEST_F(CityGame, EachKindOfMissionHasAMinimapMarkerOfItsOwn) {
    game->Step(0.1);
    std::map<std::string, std::string> kindOf;  // by the mission's name
    // Keyed by name, so missions need distinct names: two alike would merge here and the count of
    // markers would no longer agree.
    for (const auto& [file, plan] : MissionPlay::Plans()) kindOf[plan.at("mission").at("name")] = plan.at("kind");
    std::map<std::string, std::set<std::string>> iconsOf;  // by kind
    std::set<std::string> icons;
    const Drive::Node markers = game->GetAll("MinimapBadge", "Ostrel_MarkerManager");
    for (const Drive::Node& marker : markers) {
        // The mission's name is what follows the first slash of the marker's path.
        const std::string path = marker.at("path"), name = path.substr(path.find('/') + 1);
        ASSERT_TRUE(kindOf.contains(name)) << path;
        const std::string icon = marker.at("fields").at("look").at("icon");
        iconsOf[kindOf[name]].insert(icon);
        icons.insert(icon);
    }
    EXPECT_EQ(markers.size(), kindOf.size()) << "one for each file of assets/Missions";
    EXPECT_EQ(iconsOf.size(), 4u) << "a race, a pursuit, checkpoints and a trailblazer";
    for (const auto& [kind, shown] : iconsOf) EXPECT_EQ(shown.size(), 1u) << kind << " missions look alike";
    // With one icon for each kind, the totals agree only if no two kinds share one. Were races and
    // pursuits to look alike, there would be three icons for four kinds.
    EXPECT_EQ(icons.size(), iconsOf.size());
}

TEST(CityLobby, TheMinimapShowsTheStartBeforeThereIsACarToFollow) {
    TemporaryFolder data;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game starts and reads it. Preferring multiplayer is what opens the lobby, where
    // no player exists yet.
    std::ofstream(data.Path() / "Ostrel_SaveData.json") << Drive::Node{{"playerName", "Ann"},
                                                                       {"playerMoney", 0},
                                                                       {"selectedVehicle", 0},
                                                                       {"tutorialsSkipped", true},
                                                                       {"preferMultiplayer", true}};
    Drive game({"--scene", "1", "--data", data.Path(), "--set", "Traffic.cars=[]"});
    game.Step(1);
    ASSERT_TRUE(game.Shows("Enter Multiplayer Mode"));
    ASSERT_THAT(game.GetAll("Ostrel_Player"), IsEmpty());

    const Vec3 camera = Drive::ToVec3(game.Get("Ostrel_Minimap_Camera").at("position"));
    const Vec3 spawn = Drive::ToVec3(game.Get("Ostrel_SpawnPoint").at("position"));
    // Compares the ground plane alone, as the camera hangs 100 above the spawn point; the height
    // is checked by itself.
    EXPECT_LT(Distance(Vec2(camera.x, camera.z), Vec2(spawn.x, spawn.z)), 1);
    EXPECT_NEAR(camera.y - spawn.y, 100, 1);
}
