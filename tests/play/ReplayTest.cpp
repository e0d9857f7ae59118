/*
 * Records a drive, plays it back through the keys and buttons a player would use, and compares the
 * car with positions sampled while it was driven. F5 starts and stops a recording and F7 pauses
 * and resumes the replay. The first test goes through its steps in order on one clip, so each
 * expected time follows from the step before. The second checks that another player's car is held
 * during a replay and follows its owner again afterwards.
 */
#include <gtest/gtest.h>

#include "tests/kit/Party.h"

namespace {

Vec3 Position(Drive& drive) { return Drive::ToVec3(drive.Get("Motra_CarController", "@player").at("position")); }
float PlaybackTime(Drive& drive) { return drive.Field("Ostrel_ReplayManager", "", "CurrentPlaybackTime"); }

/// Where the car was, every `kSpacing` seconds of a recording.
struct Track {
    static constexpr float kSpacing = 0.1f;
    std::vector<Vec3> points;

    Vec3 At(float time) const {
        // The index stops one short of the last point, because its neighbour is read too; at least
        // two points are needed. A time of 1.25 s gives 12, halfway to point 13.
        const int i = ClampInt(time / kSpacing, 0, points.size() - 2);
        return Lerp(points[i], points[i + 1], time / kSpacing - i);
    }
};

/// Four seconds, with a swerve.
Track Record(Drive& drive) {
    Track track;
    drive.Hold("W");
    drive.Press("F5");
    // Samples 0 to 40 are taken before their steps, so point 0 is the start of the recording,
    // which lasts about 4.1 s. The swerve is held from 2.0 to 2.3 s.
    for (int i = 0; i <= 40; ++i) {
        track.points.push_back(Position(drive));
        drive.Hold("A", i >= 20 && i < 23);
        drive.Step(Track::kSpacing);
    }
    drive.Hold("W", false);
    EXPECT_TRUE(drive.Shows("REC"));
    drive.Press("F5");
    return track;
}

TEST(ReplayPlayTest, ADriveReplaysOnItsPathWithPauseRewindSpeedAndScrubbingAndControlComesBack) {
    Drive drive({"--scene", "Ostrel_City", "--set", "Traffic.cars=[]"});
    drive.Step(3.5);
    const Track track = Record(drive);
    // A car that stood still would match its path at any time, so the drive has to cover some
    // ground first.
    ASSERT_GT(Distance(track.points.front(), track.points.back()), 15);
    const auto expectOnPath = [&](float time) {
        EXPECT_NEAR(PlaybackTime(drive), time, 0.15f);
        // Compared at the time the player really shows, so a small error of timing is not counted
        // as an error of position.
        EXPECT_LT(Distance(Position(drive), track.At(PlaybackTime(drive))), 0.6f) << time;
    };

    drive.Press("F4");
    EXPECT_TRUE(drive.Shows("1 clip(s) available"));
    drive.Do({{"do", "click"}, {"path", "Replay/Panel/Clips/Content/Clip(Clone)"}});
    drive.Hold("D");  // to no effect
    for (const float time : {1, 2, 3}) {
        drive.Step(1);
        expectOnPath(time);
    }
    drive.Hold("D", false);

    drive.Press("F7");
    drive.Step(0.1);
    const Vec3 held = Position(drive);
    drive.Step(1);
    EXPECT_EQ(Position(drive), held);
    EXPECT_TRUE(drive.Shows("PAUSED") && drive.Shows("00:03.0 / 00:04."));

    drive.Do({{"do", "click"}, {"path", "Replay/Panel/Bar/Timeline/Progress"}});
    // The click lands in the middle of the bar, and half of 4.1 s is 2.05 s.
    expectOnPath(2.05f);
    drive.Click("Rewind");
    drive.Step(1);
    expectOnPath(1.05f);
    // Rewinding 1.2 s from 1.05 s would pass the beginning; it has to stop there.
    drive.Step(1.2);
    expectOnPath(0);

    drive.Click("1x");
    drive.Click("2x");
    drive.Click("Resume");
    drive.Step(1);
    expectOnPath(2);
    // At double speed this would reach 4.4 s, past the end of the clip, so the replay finishes by
    // itself.
    drive.Step(1.2);
    EXPECT_TRUE(drive.Shows("READY"));

    drive.Hold("S");
    drive.Step(0.3);
    EXPECT_GT(drive.Field("Motra_CarController", "@player", "brakeInput_V"), 0.5f);
    EXPECT_EQ(drive.Errors(), std::vector<std::string>());
}

TEST(ReplayPlayTest, InARoomTheOtherPlayersCarGoesBackToItsOwner) {
    Party party;
    Party::Guest &ann = party.Add("Ann"), &bob = party.Add("Bob");
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    const auto place = [](const Drive::Node& car) { return Drive::ToVec3(car.at("position")); };
    const auto gap = [&] { return Distance(place(bob.CarOf(ann)), place(ann.OwnCar())); };
    // The car is looked for first, since the gap cannot be measured before Bob's game has one for
    // Ann.
    ASSERT_TRUE(party.Until([&] { return !bob.CarOf(ann).is_null() && gap() < 0.5f; }));

    bob->Press("F5");
    party.Step(0.3);
    for (const char* key : {"F5", "F6", "F7"}) bob->Press(key);
    ann->Place("@player", place(ann.OwnCar()) + kRight * 15.f, 90);
    party.Step(0.5);
    // Ann has moved 15 m, but in Bob's paused replay her car stays where it was recorded.
    EXPECT_GT(gap(), 14);

    bob->Press("F7");
    EXPECT_TRUE(party.Until([&] { return gap() < 0.5f; }));
    EXPECT_EQ(bob->Field("Motra_CarController", "@player", "canControl"), true);
    EXPECT_EQ(bob->Errors(), std::vector<std::string>());
}

}  // namespace
