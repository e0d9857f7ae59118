#include <chrono>

#include "bench/Bench.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "tests/kit/StreetGrid.h"
#include "tests/kit/TestWorld.h"

/// Builds the mesh of a city 1 km square, then chases a target that circles it.
BENCH(navigation) {
    TestWorld world;
    StreetGrid city(10);
    const Vec3 centre(500, 0, 500);
    city.AddRing(centre, 480);

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    SceneObject::Create("Ground").Add<NavGround>().mesh = std::make_shared<NavMesh>(city.mesh);
    fmt::print("build: {:.0f} ms, {:.0f} ms of processor time\n",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
               (std::clock() - processorStart) * 1000.0 / CLOCKS_PER_SEC);

    constexpr int kSteps = 20000;
    NavAgent& agent = SceneObject::Create("Agent").Add<NavAgent>();
    Vec3 car;
    const double start = Bench::ThreadSeconds();
    for (int step = 0; step < kSteps; ++step) {
        agent.SetPosition(car);
        agent.SetDestination(centre + FromEuler(0, step * 0.1f, 0) * kForward * 480.f);
        car = Approach(car, agent.Corners()[1], 0.3f);
    }
    fmt::print("chase: {:.1f} us a step, {} searches in {} steps\n", (Bench::ThreadSeconds() - start) * 1e6 / kSteps,
               agent.SearchCount(), kSteps);
}
