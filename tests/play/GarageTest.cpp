/*
 * Works the garage's menus with pointer events and button clicks and checks what ends up on the
 * car. GaragePlay runs one purchase story twice, with mouse and with finger: Tap looks up each
 * target's place, presses and releases there, and Parts reads the result off the car. Its data
 * folder outlives the game, so a second launch shows what was saved. The other two tests use Drive
 * directly, one for the demo scene's two customizing places, one for the Escape key.
 */
#include <gmock/gmock.h>

#include "tests/kit/Drive.h"

using namespace testing;

namespace {

// Both the test's parameter and the pointer id that is sent with each event.
constexpr int kMouse = 0, kFinger = 1;
// Widget positions count up from the bottom and the pointer counts down from the top, so a widget
// at 100 is touched at 720 - 100 = 620.
constexpr float kScreenHeight = 720;

/// A new player with one kind of pointer, and no keys but those that type the name.
class GaragePlay : public TestWithParam<int> {
protected:
    void Launch() {
        const std::string touch = GetParam() == kFinger ? "true" : "false";
        game.emplace(std::vector<std::string>{"--data", data.Path(), "--set", "Traffic.cars=[]", "--set",
                                              "Motra_Settings.mobileControllerEnabled=" + touch});
        game->Step(0.5);
    }

    // The step after each event lets the game see a press before its release follows.
    void Point(float x, float y, bool down) {
        game->Do({{"do", "pointer"}, {"x", x}, {"y", y}, {"down", down}, {"id", GetParam()}});
        game->Step(0.05);
    }

    /// The middle of the first visible label with that text, or of the button at that path.
    Vec2 Find(const std::string& target) {
        // A rect is x, y, width, height, and `first` = 2 picks the size: 100, 200, 80, 40 has its
        // middle at 140, 220.
        const auto toVec2 = [](const Drive::Node& list, int first = 0) {
            return Vec2(list.at(first).get<float>(), list.at(first + 1).get<float>());
        };
        if (target.starts_with("Menu/")) {
            const Drive::Node widget = game->Get("Widget", target), spot = widget.at("fields").at("spot");
            // The position is that of the pivot, not of the middle. A pivot of (1, 0.5) on a
            // widget of 200 by 50 moves the point by (-100, 0).
            const Vec2 middle =
                toVec2(widget.at("position")) + (0.5f - toVec2(spot.at("pivot"))) * toVec2(spot.at("size"));
            return {middle.x, kScreenHeight - middle.y};
        }
        const Drive::Node reply = game->Do({{"do", "texts"}});
        for (const Drive::Node& label : reply.at("texts"))
            if (label.at("text") == target) return toVec2(label.at("rect")) + toVec2(label.at("rect"), 2) / 2.f;
        throw std::runtime_error(target + " is not shown.");
    }

    void Tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            // Looked up only now, since the tap before may have changed the screen.
            const Vec2 point = Find(target);
            for (const bool down : {true, false}) Point(point.x, point.y, down);
            game->Step(0.35);
        }
    }

    /// As the managers have put it on the player's car.
    std::vector<int> Parts() {
        const auto of = [&](const std::string& kind, const char* field) {
            return game->Field("Motra_VehicleUpgrade_" + kind, "@player", field);
        };
        // Of the paint only the second number is compared: 1 for stock, 0 for black and red alike.
        return {of("WheelManager", "wheelIndex"), of("SpoilerManager", "spoilerIndex"), of("NeonManager", "index"),
                of("Handling", "level"), of("PaintManager", "color").at(1)};
    }

    // Declared before the game, so that it is destroyed after it.
    TemporaryFolder data;
    std::optional<Drive> game;
};

}  // namespace

TEST_P(GaragePlay, BuysACarAndPartsDrivesThemAndFindsThemAgain) {
    const std::vector<int> stock{-1, -1, -1, 0, 1}, bought{1, 0, -1, 1, 0};
    Launch();
    Tap({"Skip all", "Menu/Welcome/Card/Entry/Name/Erase"});
    game->Do({{"do", "type"}, {"text", "Ada"}});
    Tap({"Continue", "Vehicles", "Menu/Screens/Vehicles/Browser/Next", "Buy", "Select"});

    Tap({"Customize", "Black", "Neon", "Lime"});
    EXPECT_EQ(Parts(), (std::vector{-1, -1, 3, 0, 0}));
    Tap({"Clear"});
    EXPECT_EQ(Parts(), stock);
    Tap({"Paint", "Red", "Wheels", "Star", "Spoilers", "Ducktail", "Upgrades", "Handling", "Purchase For\n$ 2000"});
    // The 10000 at the start less 8000 for the coupe leaves just the 2000 for handling, so the
    // other parts have cost nothing.
    EXPECT_TRUE(game->Shows("$ 0"));
    Tap({"Menu/Screens/Shop/Back", "Night", "Start"});

    ASSERT_EQ(game->Step(3.5).at("scene"), 2);
    const std::string car = game->Get("Motra_CarController", "@player").at("path");
    EXPECT_EQ(car, "Coupe(Clone)");
    EXPECT_EQ(Parts(), bought);
    if (GetParam() == kFinger) {
        const Vec2 pedal = Find("GAS");
        Point(pedal.x, pedal.y, true);
        game->Step(1.5);
        EXPECT_GT(game->Field("Motra_CarController", "@player", "speed"), 15);
        Point(pedal.x, pedal.y, false);
    }
    game->Place("@player", Drive::ToVec3(game->Get("Ostrel_Marker_Garage").at("position")) + kUp * 0.2f);
    ASSERT_EQ(game->Step(4).at("scene"), 0);
    EXPECT_EQ(Parts(), bought);
    EXPECT_THAT(game->Errors(), IsEmpty());

    game.reset();
    Launch();
    EXPECT_EQ(game->Field("Label", "Menu/Screens/Badges/Player/Text", "text"), "Ada");
    EXPECT_TRUE(game->Shows("Coupe"));
    EXPECT_EQ(Parts(), bought);
    Tap({"Start"});
    // Nobody chose Night again: scene 2 comes from the save.
    EXPECT_EQ(game->Step(0.1).at("scene"), 2);
}

INSTANTIATE_TEST_SUITE_P(By, GaragePlay, Values(kMouse, kFinger),
                         [](const auto& test) { return test.param == kMouse ? "Mouse" : "Touch"; });

TEST(CustomizationDemoTest, TheStationOpensThePanelAndTheShowroomHoldsTheCar) {
    Drive drive({"--scene", "DemoCustomization"});
    const auto visit = [&](Vec3 place) {
        drive.Place("@player", place);
        drive.Step(0.5);
    };
    const Vec3 station = Drive::ToVec3(drive.Get("Motra_CustomizationStation").at("position"));
    const Vec3 showroom = Drive::ToVec3(drive.Get("Motra_CustomizationTrigger").at("position"));
    drive.Step(0.1);
    visit(station);
    drive.Click("Cyan");
    drive.Click("Done");
    EXPECT_EQ(drive.Field("Motra_Customizer", "@player", "loadout").at("paint"), Drive::Node({0, 1, 1, 1}));

    EXPECT_NE(drive.Field("Motra_Customizer", "@player", "saveFileName"), "Hatchback") << "the game's car has to pay";

    visit(showroom);
    EXPECT_EQ(drive.Field("Motra_CarController", "@player", "canControl"), false);
    drive.Click("Remove all");
    drive.Click("Done");
    EXPECT_EQ(drive.Field("Motra_Customizer", "@player", "loadout").at("paint"), Drive::Node({1, 1, 1, 0}));
    // The showroom lets the car go once its panel is closed, and holds it again only after it has
    // been more than 30 away. Back from 28 it stays free, back from 31 it is held.
    for (const float away : {28, 31}) {
        visit(showroom + kForward * away);
        visit(showroom);
        EXPECT_EQ(drive.Field("Motra_CarController", "@player", "canControl"), away < 30);
    }
    EXPECT_THAT(drive.Errors(), IsEmpty());
}

TEST(GarageOptionsTest, EscapeStepsBackOneScreenAtATimeAndFirstCancelsAWaitingRebind) {
    Drive drive;
    drive.Step(0.5);
    for (const char* button : {"Skip all", "Continue", "Options", "Controls", "W"}) {
        drive.Click(button);
        drive.Step(0.3);
    }
    const auto escape = [&] {
        drive.Press("Escape");
        drive.Step(0.3);
    };
    ASSERT_TRUE(drive.Shows("Waiting for Button input..."));
    // The waiting rebind takes this Escape, so the Controls screen must still be there.
    escape();
    EXPECT_TRUE(drive.Shows("Reset all")) << "only the rebinding is given up";
    EXPECT_FALSE(drive.Shows("Waiting for Button input..."));
    escape();
    EXPECT_TRUE(drive.Shows("Drift assist"));
    EXPECT_FALSE(drive.Shows("Reset all"));
    escape();
    EXPECT_TRUE(drive.Shows("Main Menu"));
    EXPECT_FALSE(drive.Shows("Drift assist"));
}
