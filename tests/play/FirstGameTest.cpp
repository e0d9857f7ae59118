/*
 * Plays one save from the welcome screen to a restart, with the clicks, typing and driving of a
 * player. Two games run one after the other on one temporary data folder, so the second can know
 * the name, money and car only from what the first stored there. One sum runs through the whole
 * test: the money shown must equal the starting money plus the reward less the price of the coupe.
 */
#include <gmock/gmock.h>

#include "tests/kit/Autopilot.h"
#include "tests/play/MissionPlay.h"

using namespace testing;

namespace {

constexpr int kStartingMoney = 10000, kCoupePrice = 8000;

// Reads from the first digit on, so "$ 2000" gives 2000. A thousands separator would end the
// number early, and a text without digits throws.
int ShownMoney(Drive& game) {
    const std::string text = game.Field("Label", "Menu/Screens/Badges/Money/Text", "text");
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

/// Clicks each visible label or widget path in turn, as a player does: one at a time, once the screen has settled.
void Tap(Drive& game, std::initializer_list<const char*> targets) {
    for (const std::string target : targets) {
        game.Do({{"do", "click"}, {target.starts_with("Menu/") ? "path" : "text", target}});
        game.Step(0.35);
    }
}

}  // namespace

/// A new player's first hour, shortened: name, city, a mission won by driving, the reward spent in the garage, and
/// all of it there again after a restart.
TEST(FirstGame, GoesFromTheWelcomeThroughAMissionAndAPurchaseToARestart) {
    TemporaryFolder data;
    const std::vector<std::string> flags{"--data", data.Path(), "--set", "Traffic.cars=[]"};
    int reward = 0;
    {
        // The block closes this game before another opens the same folder.
        Drive game(flags);
        game.Step(0.5);
        Tap(game, {"Skip all", "Menu/Welcome/Card/Entry/Name/Erase"});
        game.Do({{"do", "type"}, {"text", "Ada"}});
        Tap(game, {"Continue"});
        EXPECT_EQ(ShownMoney(game), kStartingMoney);
        Tap(game, {"Start"});
        ASSERT_EQ(game.Step(3.5).at("scene"), 1);
        EXPECT_EQ(game.Get("Motra_CarController", "@player").at("path"), "Hatchback(Clone)");

        MissionPlay play(game, "Dockside Dash");
        const int before = play.Money();
        play.Start();
        Autopilot pilot(game, MissionPlay::Through(MissionPlay::Route("Checkpoints"),
                                                   play.Places("Ostrel_MissionObjective_CheckpointItem_MP")));
        pilot.topSpeed = 110;
        pilot.cornering = 6;
        pilot.Run(150, [&] { return !play.IsPlaying(); });
        // The run also ends when the mission is lost, so the toast has to tell the two apart.
        ASSERT_TRUE(play.Toasts("Success!"));
        game.Step(0.5);
        reward = play.Mission("reward").get<int>();
        ASSERT_EQ(play.Money(), before + reward);

        game.Place("@player", Drive::ToVec3(game.Get("Ostrel_Marker_Garage").at("position")) + kUp * 0.2f);
        ASSERT_EQ(game.Step(4).at("scene"), 0);
        EXPECT_EQ(ShownMoney(game), before + reward);
        Tap(game, {"Vehicles", "Menu/Screens/Vehicles/Browser/Next", "Buy", "Select"});
        // With a reward of 500 this would be 10000 + 500 - 8000 = 2500.
        EXPECT_EQ(ShownMoney(game), before + reward - kCoupePrice);
        EXPECT_THAT(game.Errors(), IsEmpty());
        EXPECT_EQ(game.Quit(), 0);
    }

    Drive game(flags);
    game.Step(0.5);
    EXPECT_EQ(game.Field("Label", "Menu/Screens/Badges/Player/Text", "text"), "Ada");
    EXPECT_EQ(ShownMoney(game), kStartingMoney + reward - kCoupePrice);
    Tap(game, {"Start"});
    ASSERT_EQ(game.Step(3.5).at("scene"), 1);
    EXPECT_EQ(game.Get("Motra_CarController", "@player").at("path"), "Coupe(Clone)");
    EXPECT_THAT(game.Errors(), IsEmpty());
}
