#include <gmock/gmock.h>

#include "content/city/Polyline.h"
#include "tests/kit/Autopilot.h"
#include "tests/play/MissionPlay.h"

using namespace testing;

namespace {

struct Course {
    const char *name, *plan, *piece;
    float topSpeed, cornering;  ///< of the autopilot

    friend void PrintTo(const Course& course, std::ostream* out) { *out << course.plan; }
};

constexpr Course kCheckpoints{"Dockside Dash", "Checkpoints", "Ostrel_MissionObjective_CheckpointItem_MP", 110, 6};
constexpr Course kTrailblazer{"Cone Crusher", "Trailblazer", "Ostrel_MissionObjective_TrailblazerItem_MP", 60, 5};

/// The route, bent aside so that it passes through each of the places beside it.
Polyline Through(const Polyline& route, const std::vector<Vec3>& places) {
    Polyline line;
    float along = 0;
    Vec3 aside;
    for (Vec3 place : places) {
        const float from = along, to = Polylines::NearestAlong(route, place);
        const Vec3 before = std::exchange(aside, Flat(place - Polylines::At(route, to).position));
        for (; along < to; ++along)
            line.push_back(Polylines::At(route, along).position +
                           Lerp(before, aside, Ease(InverseLerp(from, to, along))));
    }
    line.push_back(Polylines::At(route, along + 20).position + aside);
    return line;
}

class MissionAlone : public TestWithParam<Course> {
protected:
    Drive game{MissionPlay::Flags()};
    MissionPlay play{game, GetParam().name};
};

}  // namespace

TEST_P(MissionAlone, IsWonTwiceAndLostTwiceAndEachWinPaysOnce) {
    const std::vector<Vec3> pieces = play.Places(GetParam().piece);
    const Polyline line = Through(MissionPlay::Route(GetParam().plan), pieces);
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

INSTANTIATE_TEST_SUITE_P(, MissionAlone, Values(kCheckpoints, kTrailblazer), PrintToStringParamName());
