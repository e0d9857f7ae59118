/*
 * Throws fast cars at the kerbs and walls of the generated city and counts how many tip by more
 * than 45 degrees. Sixty crashes alternate between two cars, and one overturned car is tolerated.
 */
#include "content/city/City.h"
#include "content/city/RoadGraph.h"
#include "engine/core/Random.h"
#include "tests/vehicle/CarWorld.h"

namespace {

using Kerbs = CarWorld;

TEST_F(Kerbs, AndTheWallsBehindThemDoNotOverturnAFastCar) {
    // Removes the fixture's flat ground so that the cars meet the city's surfaces.
    DestroyNow(&ground->Object());
    BuildCity(TimeOfDay::Day);
    const auto& lanes = RoadGraph::OfCity().lanes;
    // The fixed seed repeats the same lanes, angles and speeds in each run.
    RandomSource random(1);
    int overturned = 0;
    for (int crash = 0; crash < 60; ++crash) {
        Motra_CarController& car = Spawn(crash % 2 ? "Hatchback" : "Supercar");
        const Pose lane = Polylines::At(lanes[random.Int(0, static_cast<int>(lanes.size()))].points, 10);
        const Pose start = Within(lane, {}, random.Range(-80, 80));
        car.Rigid().Launch(start, Ahead(start) * (random.Range(60, 180) / kKmhPerMps));
        overturned += Until(3, [&] { return Angle(car.Object().Up(), kUp) > 45; });
        DestroyNow(&car.Object());
    }
    EXPECT_LE(overturned, 1);
}

}  // namespace
