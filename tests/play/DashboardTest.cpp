/*
 * Works the on-screen pedals, arrows, wheel and joystick, the camera and the key settings as a
 * player would, through pointer events, clicks and keys, and reads back what the car, the touch
 * inputs and the camera made of them. Each test starts a game of its own in the ProvingGround
 * scene, so none depends on another. An action takes effect as simulated time passes, so the game
 * is stepped between an action and the check of its result. The last test runs two games in turn
 * on one data folder to see what is kept.
 */
#include <gtest/gtest.h>

#include "tests/kit/Drive.h"

namespace {

const std::string kByTouch = "Motra_Settings.mobileControllerEnabled=true";

float Car(Drive& drive, const std::string& field) { return drive.Field("Motra_CarController", "@player", field); }
// The remainder folds the yaw into -180 to 180: a car that turned 10 degrees left of zero reads
// -10, not 350, so headings near zero can be compared with < and >.
float Heading(Drive& drive, const std::string& type, const std::string& under = "") {
    return std::remainder(drive.Get(type, under).at("euler").at(1).get<float>(), 360);
}
// The short step lets the game see this state before the next call replaces it. A finger stays as
// last reported until its id is used again, so one can hold while another moves.
void Touch(Drive& drive, int finger, Vec2 at, bool down = true) {
    drive.Do({{"do", "pointer"}, {"id", finger}, {"x", at.x}, {"y", at.y}, {"down", down}});
    drive.Step(0.02);
}
void ClickAt(Drive& drive, const std::string& path) { drive.Do({{"do", "click"}, {"path", "Dashboard/" + path}}); }

TEST(DashboardTest, TwoFingersDriveTheCar) {
    constexpr Vec2 kGas{1190, 600}, kBrake{1030, 630}, kLeft{100, 620}, kRightArrow{270, 620};
    Drive drive({"--scene", "ProvingGround", "--set", kByTouch});
    drive.Step(0.5);
    Touch(drive, 1, kGas);
    drive.Step(2);
    EXPECT_GT(Car(drive, "speed"), 25);

    Touch(drive, 2, kRightArrow);
    drive.Step(0.6);
    const float turned = Heading(drive, "Motra_CarController", "@player");
    EXPECT_GT(turned, 5);
    EXPECT_EQ(drive.Field("Motra_MobileInputs", "", "throttleInput"), 1);

    // Neither thumb lifts.
    Touch(drive, 2, kLeft);
    drive.Step(1);
    // The second finger slid from one arrow to the other while the first stayed on the gas, so the
    // heading has to come back below the one noted above.
    EXPECT_LT(Heading(drive, "Motra_CarController", "@player"), turned);
    Touch(drive, 2, kLeft, false);
    Touch(drive, 1, kBrake);
    drive.Step(6);
    // Six seconds on the brake are enough to stop the car and send it backwards, which shows as a
    // negative speed.
    EXPECT_LT(Car(drive, "speed"), -3);
    EXPECT_EQ(drive.Field("Motra_MobileInputs", "", "steerInput"), 0);
    EXPECT_TRUE(drive.Shows("R"));
    EXPECT_TRUE(drive.Errors().empty());
}

TEST(DashboardTest, ButtonsWorkTheLightsAndViewsWhileAThumbIsOnTheNitrous) {
    constexpr Vec2 kNitrous{1186, 420}, kLookBack{1156, 324};
    Drive drive({"--scene", "ProvingGround", "--set", kByTouch});
    drive.Step(0.5);
    // This finger stays down to the end of the test; the speed and the nitrous amount checked last
    // show that no click in between broke its hold.
    Touch(drive, 1, kNitrous);
    const std::pair<std::string, std::string> switches[] = {{"Headlights", "lowBeamHeadlights"},
                                                            {"High beam", "highBeamHeadlights"},
                                                            {"Indicate left", "indicatorsLeft"},
                                                            {"Indicate right", "indicatorsRight"},
                                                            {"Hazard", "indicatorsAll"}};
    for (const auto& [button, field] : switches) {
        ClickAt(drive, "Touch/Controls/" + button);
        EXPECT_EQ(drive.Field("Motra_Lights", "@player", field), true) << button;
    }
    for (const bool held : {true, false}) {
        Touch(drive, 2, kLookBack, held);
        EXPECT_EQ(drive.Field("Motra_Camera", "", "lookBackNow"), held);
    }
    ClickAt(drive, "Touch/Controls/Camera");
    drive.Step(2);
    EXPECT_EQ(drive.Field("Motra_Camera", "", "cameraMode"), "FPS");
    EXPECT_GT(Car(drive, "speed"), 25);
    EXPECT_LT(drive.Field("Motra_Nos", "@player", "amount"), 0.9);
}

TEST(DashboardTest, TheWheelAndTheJoystickSteerInProportionAndLetGo) {
    Drive drive({"--scene", "ProvingGround", "--set", kByTouch});
    const auto steering = [&] { return drive.Field("Motra_MobileInputs", "", "steerInput").get<float>(); };
    // `shown` has to be the scheme now in force, since its caption is what is clicked to open the
    // choice. The steps give each panel time to appear before the next click.
    const auto choose = [&](const std::string& shown, const std::string& scheme) {
        drive.Step(0.3);
        ClickAt(drive, "Instruments/Driving options");
        drive.Step(0.3);
        drive.Click(shown);
        drive.Step(0.3);
        drive.Click(scheme);
        ClickAt(drive, "Settings/Card/Options/Header/Close");
        drive.Step(0.1);
    };
    constexpr Vec2 kMiddle{170, 580};

    choose("Buttons", "Wheel");
    Touch(drive, 1, kMiddle + Vec2(-70, -70));
    Touch(drive, 1, kMiddle + Vec2(70, -70));
    drive.Step(0.5);
    // With y growing downwards, the finger went from 45 degrees left of straight up to 45 degrees
    // right of it. That turn of 90 degrees gives 90 / 110, about 0.82.
    EXPECT_NEAR(steering(), 90.f / 110, 0.01);
    Touch(drive, 1, kMiddle + Vec2(70, -70), false);
    Touch(drive, 1, kMiddle + Vec2(0, -90));
    Touch(drive, 1, kMiddle + Vec2(0, -90), false);
    drive.Step(0.5);
    EXPECT_EQ(steering(), 0) << "a tap without a drag must release the wheel too";

    choose("Wheel", "Joystick");
    Touch(drive, 1, kMiddle);
    Touch(drive, 1, kMiddle + Vec2(-50, 0));
    EXPECT_NEAR(steering(), -0.5, 0.01);
    // Half deflection came at 50, so 400 is far past the edge, and the value has to stop at 1.
    Touch(drive, 1, kMiddle + Vec2(400, 0));
    EXPECT_NEAR(steering(), 1, 0.01);
    Touch(drive, 1, kMiddle, false);
    EXPECT_EQ(steering(), 0);
}

TEST(DashboardTest, ADragAndTheRightStickOrbitTheCamera) {
    Drive drive({"--scene", "ProvingGround"});
    drive.Step(1);
    // The first call puts the finger down, and the next two drag it 300 to the right.
    for (const float x : {500, 600, 800}) Touch(drive, 0, {x, 200});
    Touch(drive, 0, {800, 200}, false);
    drive.Step(1);
    const float dragged = Heading(drive, "Motra_Camera");
    EXPECT_GT(dragged, 30);
    drive.Do({{"do", "pad"}, {"control", "rightx"}, {"value", -1}});
    drive.Step(0.7);
    EXPECT_LT(Heading(drive, "Motra_Camera"), dragged - 30);
}

TEST(DashboardTest, AReboundKeySurvivesARestart) {
    const TemporaryFolder data;
    const std::vector<std::string> flags{"--scene", "ProvingGround", "--data", data.Path().string()};
    {
        // This game ends with the block, before the second one starts on the same folder and reads
        // what was kept there.
        Drive drive(flags);
        drive.Step(0.2);
        ClickAt(drive, "Instruments/Driving options");
        drive.Step(0.3);
        drive.Click("Controls");
        drive.Click("W");
        EXPECT_TRUE(drive.Shows("Waiting for Button input..."));
        drive.Press("U");
        drive.Step(0.1);
        drive.Click("A / D");
        drive.Press("H");
        EXPECT_TRUE(drive.Shows("Binding 'Right'. "));
        // The pair is bound in two steps, left and then right. H took the first; Escape gives up
        // the second, which stays at D.
        drive.Press("Escape");
        EXPECT_TRUE(drive.Shows("H / D"));
    }
    Drive drive(flags);
    // Reads the field while the key is down, then lets go so that the next key is measured alone.
    const auto holding = [&](const std::string& key, const std::string& field) {
        drive.Hold(key);
        drive.Step(0.3);
        const float value = Car(drive, field);
        drive.Hold(key, false);
        return value;
    };
    EXPECT_EQ(holding("W", "throttleInput_P"), 0);
    EXPECT_EQ(holding("U", "throttleInput_P"), 1);
    EXPECT_LT(holding("H", "steerInput_P"), -0.5);
    EXPECT_TRUE(drive.Errors().empty());
}

}  // namespace
