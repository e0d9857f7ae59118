/*
 * Plays the two bench scenes for trying out cars, through key presses, clicks and stepped time.
 * Each test changes the car while something depends on the old one, its camera or its motion, and
 * then checks what the new car took over. Results are read from component fields, the labels on
 * screen and the exported telemetry, and both tests end by expecting no logged errors.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "tests/kit/Drive.h"

namespace {

// Asks the game anew on every call, so the answer follows the player from one car to the next. A
// node kept from before a change would describe the old car.
Drive::Node Car(Drive& drive) { return drive.Get("Motra_CarController", "@player"); }
float Yaw(Drive& drive) { return Car(drive).at("euler").at(1); }
/// The text of the label in that field, with its markup.
std::string Readout(Drive& drive, const char* bench, const char* field) {
    // Takes two lookups: the bench's field gives the label's path, and that path finds the label
    // whose text is returned.
    return drive.Field("Label", drive.Field(bench, "", field), "text");
}

TEST(BenchPlayTest, TheRunnerChangesCarsSetsThemUprightAndSlowsTime) {
    Drive drive({"--scene", "PrototypeRunner"});
    drive.Step(0.3);
    drive.Press("C");  // the bonnet view, in which the camera is the car's child
    drive.Step(0.1);
    drive.Press("-");
    drive.Step(0.1);
    const std::string prefab = drive.Field("Ostrel_PrototypeRunner", "", "vehiclePrefabs").back();
    // Keeps what follows the last slash, so "Cars/Van" gives "Van". Without a slash, rfind gives
    // npos, adding 1 wraps it to 0 and the whole name stays.
    const std::string last = prefab.substr(prefab.rfind('/') + 1);  // the template's root is named so
    EXPECT_TRUE(drive.Shows(last + "(Clone)"));
    // The camera was a child of the car just replaced, so it would be gone too if it weren't
    // detached first. Two would mean that the new car brought another.
    EXPECT_EQ(drive.GetAll("Motra_Camera").size(), 1);
    drive.Click(last);
    drive.Click("SUV");
    EXPECT_EQ(Car(drive).at("path"), "SUV(Clone)");
    drive.Step(0.1);
    // The pattern has to match the whole text, so an added, missing or reordered line fails.
    EXPECT_THAT(
        Readout(drive, "Ostrel_PrototypeUI", "telemetryText"),
        testing::MatchesRegex("<color=orange>SUV\\(Clone\\)</color>\n<b>Speed:</b> -?[0-9]+ km/h\n"
                              "<b>RPM:</b> [0-9]+\n<b>Gear:</b> 0\n<b>Throttle:</b> 0.00\n"
                              "<b>Brake:</b> [01].[0-9]{2}\n<b>Steer:</b> -?0.00\n<b>Clutch:</b> [01].[0-9]{2}\n"
                              "<b>Damage Status:</b> Intact\n"));

    // Starts high enough for the car to be still falling when its speed is measured below.
    drive.Do({{"do", "place"}, {"path", "@player"}, {"position", {0, 30, 50}}, {"yaw", 40}, {"pitch", 50}});
    drive.Press("F");
    EXPECT_NEAR(Yaw(drive), 40, 1);
    drive.Hold("Left Shift");
    drive.Step(1);
    // One second of free fall gives 9.81 m/s. With time running at 0.3 of its pace it gives about
    // 2.94.
    EXPECT_NEAR(Car(drive).at("velocity").at(1), -9.81 * 0.3, 0.5);

    drive.Press("Tab");
    drive.Press("=");
    EXPECT_EQ(Car(drive).at("path"), "SUV(Clone)");
    EXPECT_FALSE(drive.Shows("Damage Status"));
    EXPECT_EQ(drive.Errors(), std::vector<std::string>());
}

TEST(BenchPlayTest, TheNextCarTakesOverTheMotionAndItsTelemetryIsExported) {
    Drive drive({"--scene", "VehiclePrototypes"});
    drive.Step(0.3);
    EXPECT_THAT(Readout(drive, "Ostrel_VehiclePrototypeManager", "debugText"),
                testing::MatchesRegex("<b>VEHICLE DEBUG INFO</b>\n<color=#FFFF00>[A-Za-z]+</color>\n\n"
                                      "<color=#00FF00>Speed:</color> -?[0-9]+\\.[0-9] km/h\n"
                                      "<color=#00FF00>RPM:</color> [0-9]+ / [0-9]+\n"
                                      "<color=#00FF00>Gear:</color> 1 / [0-9]\n\n"
                                      "<color=#00FF00>Throttle:</color> 0.00\n<color=#00FF00>Brake:</color> .*\n"
                                      "<color=#00FF00>Steer:</color> -?0.00\n<color=#00FF00>Handbrake:</color> .*\n\n"
                                      "<color=#00FF00>Slip Angle:</color> -?[0-9.]+°\n"
                                      "<color=#00FF00>Engine Torque:</color> -?[0-9]+ Nm\n"
                                      "<color=#00FF00>Velocity:</color> [0-9.]+ m/s\n\n"
                                      "<color=#AAAAAA>Press Tab to hide</color>"));
    // The velocity is about 22.1 m/s, or 79.5 km/h. The first recorded speed has to lie within 4
    // of 78, which holds only if the next car carries on at that pace.
    drive.Place("@player", {0, 0.1f, 50}, 5, {2, 0, 22});
    drive.Step(0.3);
    // The car is changed before G starts the recording, so the file bears the Coupe's name and its
    // first row shows the speed taken over.
    for (const char* key : {"9", "2", "G"}) drive.Press(key);
    drive.Hold("W");
    drive.Step(2);
    drive.Press("G");
    EXPECT_EQ(drive.GetAll("Motra_CarController").size(), 1);

    // Directory order is unspecified, so taking the first entry relies on there being a single
    // export.
    const Files::Path file = std::filesystem::directory_iterator(drive.folder.Path() / "Ostrel/Telemetry")->path();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("Telemetry_Coupe_[0-9]{8}_[0-9]{6}.csv"));
    const std::string text = *Files::Read(file);
    // Trimming drops a closing line break, which would otherwise leave an empty last line in place
    // of the last row.
    const auto lines = Text::Split(Text::Trim(text), '\n');
    ASSERT_GT(lines.size(), 17);
    const auto first = Text::Split(lines[1], ','), last = Text::Split(lines.back(), ',');
    ASSERT_EQ(last.size(), 17);
    EXPECT_NEAR(*Text::ToFloat(first[1]), 78, 4);
    EXPECT_NEAR(*Text::ToFloat(last[16]), Car(drive).at("position").at(2), 4);

    const float height = Car(drive).at("position").at(1);
    drive.Press("R");
    EXPECT_NEAR(Car(drive).at("position").at(1), height + 2, 0.1);
    // A yaw just below a full turn counts as near zero: 359.95 becomes -0.05.
    EXPECT_NEAR(std::remainder(Yaw(drive), 360), 0, 0.1);
    EXPECT_EQ(drive.Errors(), std::vector<std::string>());
}

}  // namespace
