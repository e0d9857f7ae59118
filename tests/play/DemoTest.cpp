/*
 * Tours the demo scenes as a visitor would: from the menu into the scenes and back, swapping and
 * choosing cars, and driving them by the panels. Each test starts its own games, acts by clicks,
 * held keys or fields set directly, and then reads the car that "@player" finds. That name is
 * looked up afresh at each call, so it still fits after a car has been replaced. The selection
 * test starts several games in turn on one data folder, because the choice has to outlive the game
 * in which it was made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kit/Drive.h"

namespace {

float Speed(Drive& drive) { return drive.Field("Motra_CarController", "@player", "speed"); }
std::string Player(Drive& drive) { return drive.Get("Motra_CarController", "@player").at("path"); }
void ClickAt(Drive& drive, const std::string& path) { drive.Do({{"do", "click"}, {"path", "Dashboard/" + path}}); }

TEST(DemoTest, TheMenuOpensEverySceneAndComesBack) {
    Drive drive({"--scene", "DemoMenu"});
    const int menu = drive.Step(0.1).at("scene");
    for (const char* demo : {"City", "Car selection", "Damage", "Transport", "Telemetry", "API", "Override inputs",
                             "Customization", "Computer driver", "Traffic", "Prototype bench", "Telemetry bench"}) {
        drive.Click(demo);
        EXPECT_NE(drive.Step(0.5).at("scene"), menu) << demo;
        drive.Click("Demos");
        EXPECT_EQ(drive.Step(0.1).at("scene"), menu) << demo;
    }
    // After many visits to the menu there must still be one such object, not one more for each
    // return.
    EXPECT_EQ(drive.GetAll("Motra_DemoAIO").size(), 1);
    EXPECT_EQ(drive.Errors(), std::vector<std::string>());
}

TEST(DemoTest, ASwappedCarKeepsGoingAndAStaleChoiceLosesNone) {
    Drive drive({"--scene", "DemoTelemetry"});
    drive.Step(0.3);
    EXPECT_TRUE(drive.Shows("Gear: 1"));
    // Tilted, and at 72 km/h along its heading.
    drive.Do({{"do", "place"},
              {"path", "@player"},
              {"position", {0, 0.8f, 50}},
              {"yaw", 30},
              {"pitch", -20},
              {"velocity", {10, 0, 17.32f}}});
    // An index that fits no car in the list must still leave the player with one, here the
    // hatchback.
    drive.Set("Motra_Demo", "", "selectedVehicleIndex", 9);
    drive.Click("Spawn");
    EXPECT_EQ(Player(drive), "Hatchback(Clone)");

    drive.Set("Motra_Demo", "", "selectedVehicleIndex", 2);
    drive.Click("Spawn");
    const Drive::Node euler = drive.Get("Motra_CarController", "@player").at("euler");
    // The swap keeps the heading of 30 and levels the pitch of -20. The remainder lets an angle of
    // 359.5 count as -0.5. It is read before any step, so the physics has not moved the new car
    // yet.
    for (const auto& [axis, angle] : {std::pair{0, 0.f}, {1, 30.f}, {2, 0.f}})
        EXPECT_NEAR(std::remainder(euler.at(axis).get<float>() - angle, 360.f), 0, 1) << axis;
    drive.Step(0.5);
    EXPECT_EQ(Player(drive), "SUV(Clone)");
    // 10 and 17.32 m/s make 20 m/s together, which is 72 km/h; the margin covers two swaps and
    // half a second of rolling.
    EXPECT_NEAR(Speed(drive), 72, 10);
    EXPECT_EQ(drive.GetAll("Motra_CarController").size(), 1);
}

TEST(DemoTest, TheSelectionWrapsHandsOverParksAgainAndRemembers) {
    const TemporaryFolder data;
    const std::vector<std::string> flags{"--scene", "DemoCarSelection", "--data", data.Path().string()};
    int lastIndex = 0;
    {
        Drive drive(flags);
        drive.Step(0.3);
        const Drive::Node cars = drive.Field("Motra_CarSelectionExample", "", "spawnedVehicles");
        lastIndex = std::ssize(cars) - 1;
        // One step back from the first car has to wrap round to the last, which is why
        // `cars.back()` is expected below.
        ClickAt(drive, "Browse/Previous");
        drive.Click("Drive");
        drive.Hold("W");
        drive.Step(2);
        EXPECT_EQ(Player(drive), cars.back());
        EXPECT_GT(Speed(drive), 20);
        drive.Click("Change car");
        drive.Step(1);
        // The car that was driven away has to stand within 1 m of the origin again.
        EXPECT_LT(Length(Drive::ToVec3(drive.Get("Motra_CarController").at("position"))), 1);
    }
    // With the usual cars the choice made above comes back. With a list of one car and a null, or
    // with none, that index no longer fits and falls to 0.
    for (const auto& [list, shown] : {std::pair{"", lastIndex}, {R"(["Demo Vehicles/SUV", null])", 0}, {"[]", 0}}) {
        std::vector<std::string> changed = flags;
        if (*list) changed.insert(changed.end(), {"--set", std::string("Motra_DemoVehicles.vehicles=") + list});
        Drive drive(changed);
        drive.Step(0.1);
        EXPECT_EQ(drive.Field("Motra_CarSelectionExample", "", "selectedIndex"), shown) << list;
        // Browsing and driving must raise no error even where the next entry is null or there is
        // no car.
        ClickAt(drive, "Browse/Next");
        drive.Click("Drive");
        EXPECT_TRUE(drive.Errors().empty());
    }
}

TEST(DemoTest, ThePanelsDriveACar) {
    Drive api({"--scene", "DemoAPI"});
    api.Step(0.1);
    api.Click("Spawn at the camera");
    for (const std::string call : {"Register", "Control", "Engine"}) ClickAt(api, "API/" + call + "/On");
    api.Hold("S");
    api.Step(5);
    // Holding S from a standstill ends in reverse, and so in a negative speed.
    EXPECT_LT(Speed(api), -8);
    EXPECT_EQ(api.Field("Motra_CharacterController", "@player", "reversing"), true);

    Drive sliders({"--scene", "DemoOverrideInputs"});
    sliders.Step(0.1);
    // The click sets the slider to the middle of its track, but the car obeys it only after "On".
    ClickAt(sliders, "Override/Throttle/Slider");
    sliders.Click("On");
    sliders.Step(3);
    EXPECT_GT(Speed(sliders), 10);
    EXPECT_TRUE(sliders.Shows("Status: Enabled"));
    sliders.Click("Off");
    sliders.Step(0.2);
    // Once switched off, the override must leave no throttle behind, although the slider was not
    // moved back.
    EXPECT_EQ(sliders.Field("Motra_CarController", "@player", "throttleInput_P"), 0);
}

}  // namespace
