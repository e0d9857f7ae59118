#include <gmock/gmock.h>

#include "content/city/Polyline.h"
#include "content/missions/Missions.h"
#include "engine/core/Text.h"
#include "tests/kit/Autopilot.h"
#include "tests/play/MissionRoom.h"

using namespace testing;

namespace {

/// A mission of assets/Missions whose pieces are passed one by one: gates or cones.
struct Course {
    std::string name, plan, kind, piece;
    float startAt;
    float topSpeed, cornering;  ///< of the autopilot

    friend void PrintTo(const Course& course, std::ostream* out) { *out << course.plan; }
};

std::vector<Course> Courses() {
    std::vector<Course> courses;
    for (const auto& [plan, file] : MissionPlay::Plans()) {
        const std::string kind = file.at("kind"), name = file.at("mission").at("name");
        const float startAt = file.at("mission").value("startAt", 20.f);
        if (kind == "Checkpoint")
            courses.push_back({name, plan, kind, "Ostrel_MissionObjective_CheckpointItem_MP", startAt, 110, 6});
        if (kind == "Trailblazer")
            courses.push_back({name, plan, kind, "Ostrel_MissionObjective_TrailblazerItem_MP", startAt, 60, 5});
    }
    return courses;
}

std::string TestName(const TestParamInfo<Course>& info) { return MissionPlay::TestName(info.param.plan); }

/// A setting that leaves two pieces, 8 m apart, as near the start as they may be: a course asks for some driving, as
/// the crow flies.
std::string Shortened(const Course& course) {
    const Polyline route = MissionPlay::Route(course.plan);
    const Vec3 start = Polylines::At(route, course.startAt).position;
    float first = course.startAt;
    while (Distance(Flat(Polylines::At(route, first).position), Flat(start)) < MissionFile::kLeastDriving) first += 1;
    if (course.kind == "Trailblazer")
        return fmt::format("Missions/{}.cones=[[{},0],[{},0]]", course.plan, first, first + 8);
    const auto gate = [&](float along) {
        const Vec3 place = Polylines::At(route, along).position;
        return fmt::format(R"({{"place":[{},{}]}})", place.x, place.z);
    };
    return fmt::format("Missions/{}.gates=[{},{}]", course.plan, gate(first), gate(first + 8));
}

class MissionAlone : public TestWithParam<Course> {
protected:
    Drive game{MissionPlay::Flags()};
    MissionPlay play{game, GetParam().name};
};

class MissionInRoom : public MissionRoom, public TestWithParam<Course> {
protected:
    MissionInRoom() : MissionRoom(GetParam().name, {Shortened(GetParam())}) {}

    void DriveUntil(MissionPlay& play, const std::function<bool()>& done) {
        MissionRoom::DriveUntil(play, MissionPlay::Through(route, play.Places(GetParam().piece)), 25, done);
    }
    void DriveToTheEnd(MissionPlay& play) {
        DriveUntil(play, [&] { return !play.IsPlaying(); });
    }

    const Polyline route = MissionPlay::Route(GetParam().plan);
};

}  // namespace

TEST_P(MissionAlone, IsWonTwiceAndLostTwiceAndEachWinPaysOnce) {
    const std::vector<Vec3> pieces = play.Places(GetParam().piece);
    const Polyline line = MissionPlay::Through(MissionPlay::Route(GetParam().plan), pieces);
    play.SetMarker("markerCooldown", 1);
    game.Step(0.1);
    int money = play.Money();

    for (const bool inTime : {true, true, false, false}) {
        if (!inTime) play.SetMission("time", 4);
        play.Start();
        EXPECT_EQ(play.Mission("percentage"), 0);
        const std::vector<Vec3> now = play.Places(GetParam().piece);
        for (size_t i = 0; i < now.size(); ++i) EXPECT_LT(Distance(now[i], pieces[i]), 0.01f);

        Autopilot pilot(game, line);
        pilot.topSpeed = inTime ? GetParam().topSpeed : 30;
        pilot.cornering = GetParam().cornering;
        pilot.Run(150, [&] { return !play.IsPlaying(); });
        ASSERT_FALSE(play.IsPlaying()) << "at " << play.Mission("percentage") << " percent";
        EXPECT_TRUE(play.Toasts(inTime ? "Success!" : "Failed!"));
        EXPECT_EQ(play.Marker("logicalState"), "Cooldown");
        game.Step(0.5);
        if (inTime) money += play.Mission("reward").get<int>();
        EXPECT_EQ(play.Money(), money);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MissionAlone, ValuesIn(Courses()), TestName);

TEST_P(MissionInRoom, HasOneWinnerAndEndsWhenEverybodyRunsOutOfTime) {
    Start({&ann, &bob});
    DriveToTheEnd(bob);
    AwaitEnd();
    EXPECT_TRUE(bob.Toasts("You win!"));
    EXPECT_TRUE(ann.Toasts("Bob wins!"));

    Start({&bob, &ann});
    DriveUntil(ann, [&] { return ann.Mission("percentage") > 0; });
    RunOutOfTime(ann);
    party.Step(0.3);
    EXPECT_TRUE(bob.IsPlaying());
    EXPECT_EQ(ann.Marker("logicalState"), "Running");
    RunOutOfTime(bob);
    AwaitEnd();

    // A cone is enough to win when the time is up; a gate is not.
    party.Step(0.5);
    EXPECT_EQ(Wins(ann), GetParam().kind == "Trailblazer");
    EXPECT_EQ(Wins(bob), 1);
}

TEST_P(MissionInRoom, EndsThoughTheMasterTakesNoPartOrLeaves) {
    Start({&bob});
    EXPECT_FALSE(ann.IsPlaying());
    DriveToTheEnd(bob);
    AwaitEnd();

    Start({&bob});
    RunOutOfTime(bob);
    AwaitEnd();
    EXPECT_EQ(Wins(ann), 0);

    Start({&ann, &bob});
    AnnLeaves();
    DriveToTheEnd(bob);
    AwaitEnd();
    Await("marker", [](MissionPlay& play) { return play.Marker("logicalState") == "Ready"; });
    EXPECT_EQ(Wins(bob), 2);
}

INSTANTIATE_TEST_SUITE_P(, MissionInRoom, ValuesIn(Courses()), TestName);

TEST(MissionMarker, ItsBoardStandsBelowThePromptToStart) {
    Drive game(MissionPlay::Flags());
    game.Step(3.1);
    // The game's screens are laid out at 1280 by 720, the driver's size, so a unit of the prompt's layout is a pixel.
    const Drive::Node prompt =
        game.Do({{"do", "get"}, {"type", "Layout"}, {"under", "Notices/Toast/Panel"}, {"inactive", true}})
            .at("objects");
    const float promptPadding = prompt.at(0).at("fields").at("style").at("padding").at("bottom");
    // Every mission of the folder, a new one too.
    for (const auto& [file, plan] : MissionPlay::Plans()) {
        const std::string name = plan.at("mission").at("name");
        MissionPlay(game, name).GoToMarker();
        // Screen rows: the bottom of the prompt's panel, its padding below its lowest text, and the top of the board's
        // first line, in one frame. The camera swings round for a moment after the car is put in the marker, so the
        // first second is not taken as what a player who drives in sees.
        float promptBottom = -1, boardTop = 1e6f, boardLine = 0;
        for (int glance = 0; glance < 40 && (glance < 4 || promptBottom < 0); ++glance) {
            game.Step(0.25);
            promptBottom = -1, boardTop = 1e6f;
            const Drive::Node shown = game.Do({{"do", "texts"}});
            for (const Drive::Node& label : shown.at("texts")) {
                const std::string path = label.at("path"), text = label.at("text");
                const float top = label.at("rect").at(1), height = label.at("rect").at(3);
                if (path.starts_with("Notices/Toast/Panel/")) promptBottom = std::max(promptBottom, top + height);
                if (path.starts_with("Ostrel_MarkerManager/" + name + "/") && top < boardTop)
                    boardTop = top, boardLine = height;
            }
            if (promptBottom >= 0) promptBottom += promptPadding;
        }
        ASSERT_GE(promptBottom, 0) << name << ": no prompt";
        // A line of text is 1.25 of its letters' size high, with its capitals, 0.73 of it, in the middle: what a
        // player reads begins a fifth of the line below its top.
        const float lettersTop = boardTop + boardLine * (1.25f - 0.727f) / 2 / 1.25f;
        EXPECT_LE(promptBottom, lettersTop)
            << name << ": the prompt's panel, down to row " << promptBottom << ", hides the board's first line, whose "
            << "letters begin at row " << lettersTop << ". A shorter 'mission.name' takes fewer lines in the prompt.";
    }
}
