#include <numeric>

#include "bench/Bench.h"
#include "content/Content.h"
#include "content/traffic/Traffic.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "tests/kit/TestWorld.h"
#include "tests/traffic/TrafficSurvey.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

struct Cost {
    double perSecond = 0;   ///< processor time of one game second
    double slowFrames = 0;  ///< the time within which 99.9% of frames run
    double megabytes = 0;   ///< resident at the end
};

/// The whole city scene, without drawing, at 60 frames a second.
Cost CostWith(int cars) {
    constexpr int kFrames = 60 * 60;
    TestWorld test;
    RegisterContent({});
    Scenes::LoadNow(Scenes::IndexOf("Ostrel_City"));
    test.Frame();
    Flox_SceneManager::Instance().spawner->maximumActiveVehicles = cars;
    test.Advance(10);

    std::vector<double> frames(kFrames);
    for (double& frame : frames) {
        const double start = Bench::ThreadSeconds();
        test.Frame();
        frame = Bench::ThreadSeconds() - start;
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::ranges::sort(frames);
    return {total / (kFrames / 60.0), frames[kFrames - 1 - kFrames / 1000], Bench::ResidentMegabytes()};
}

void Survey(std::string_view where, Vec3 viewpoint, int seed) {
    TestWorld test;
    RegisterContent({});
    Random() = RandomSource(seed);
    Scenes::Add("Survey", [viewpoint] {
        BuildCity(TimeOfDay::Day);
        AddCityTraffic(TimeOfDay::Day).maximumActiveVehicles = 50;
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition(viewpoint);
        eye.Add<Camera>();
        eye.Add<TrafficSurvey>();
    });
    Scenes::LoadNow(Scenes::IndexOf("Survey"));
    test.Advance(600);

    const TrafficSurvey& survey = *Scenes::Find<TrafficSurvey>();
    fmt::print(
        "{}, 10 minutes: {:.1f} cars at {:.0f} km/h, {} trips, {} turns, {} crashed ({:.1f}%), off lane {:.2f}% of the "
        "time, longest stand {:.0f} s at ({:.0f}, {:.0f})\n",
        where, survey.MeanActive(), survey.MeanSpeed(), survey.trips, survey.turns, survey.crashes,
        100.f * survey.crashes / survey.trips, 100 * survey.ShareOffLane(), survey.longestStand,
        survey.longestStandAt.x, survey.longestStandAt.z);
}

}  // namespace

BENCH(city) {
    const double empty = CostWith(0).perSecond;
    fmt::print("the city at 60 frames a second, not drawn, without traffic: {:.1f} ms a second\n", empty * 1000);
    for (int cars : {18, 26, 50}) {
        const Cost cost = CostWith(cars);
        fmt::print(
            "with {} traffic cars: {:.1f} ms a second ({:.2f} a car), {:.1f} times real time, 99.9% of frames "
            "within {:.2f} ms\n",
            cars, cost.perSecond * 1000, (cost.perSecond - empty) * 1000 / cars, 1 / cost.perSecond,
            cost.slowFrames * 1000);
        if (cars == 50) fmt::print("resident memory of this process then: {:.0f} MB\n", cost.megabytes);
    }
}

BENCH(traffic) {
    Survey("plaza", {930, 3, 1070}, 1);
    Survey("downtown", {1200, 3, 1070}, 2);
    Survey("harbour", {1150, 3, 640}, 3);
    Survey("houses", {760, 3, 1300}, 4);
}
