/*
 * Plays two scenes through the simulated game, a night city and a traffic demo, and checks the
 * cars, fields and on-screen text that result, each test ending on an empty error list.
 */
#include <gmock/gmock.h>

#include "tests/kit/Drive.h"

using testing::IsEmpty;

namespace {

TEST(TrafficPlay, AtNightTheStreetsFillToTheStoredDensityWithLitCars) {
    Drive drive({"--scene", "Ostrel_CityNight", "--set", "Ostrel_Settings.defaultTrafficDensity=1.5"});
    drive.Step(15, 30);
    const Drive::Node cars = drive.GetAll("Flox_CarController");
    EXPECT_THAT(cars.size(), testing::AllOf(testing::Ge(35), testing::Le(39)));
    // Zero cars would pass this loop unseen; the count above rules that out.
    for (const Drive::Node& car : cars) EXPECT_EQ(car["fields"]["isNight"], true);
    EXPECT_THAT(drive.Errors(), IsEmpty());
}

TEST(TrafficPlay, TheDemosPanelSteersTheSpawnerAndTheCamera) {
    Drive drive({"--scene", "TrafficDemo"});
    drive.Step(1.1);
    EXPECT_TRUE(drive.Shows("Vehicles: 20"));
    const Drive::Node followed = drive.Field("Flox_Demo", "", "carController");
    EXPECT_EQ(drive.Field("Flox_DemoCamera", "", "targetVehicle"), followed);
    drive.Click("Another car");
    EXPECT_NE(drive.Field("Flox_DemoCamera", "", "targetVehicle"), followed);

    const Drive::Node slider = drive.Get("Slider", drive.Field("Flox_Demo", "", "intensitySlider"));
    // The pointer's y runs opposite to the slider's position, so 700 becomes 20.
    const float x = slider["position"][0], y = 720 - slider["position"][1].get<float>();
    // Press, drag 300 to the right, then release there, with a step after each so that they arrive
    // apart.
    for (const auto& [right, down] : {std::pair(0, true), {300, true}, {300, false}}) {
        drive.Do({{"do", "pointer"}, {"x", x + right}, {"y", y}, {"down", down}});
        drive.Step(0.05);
    }
    // The button toggles: the first click raises the cap to 200, the second restores 20.
    for (int cap : {200, 20}) {
        drive.Click("Stress test");
        EXPECT_EQ(drive.Field("Flox_TrafficSpawner", "", "maximumActiveVehicles"), cap);
    }
    EXPECT_THAT(drive.Errors(), IsEmpty());
}

}  // namespace
