#include <chrono>

#include "bench/Bench.h"
#include "content/city/City.h"
#include "content/city/RoadGraph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "tests/kit/TestWorld.h"

/// Builds the city's mesh, then chases a target round the ring road.
BENCH(navigation) {
    TestWorld world;
    RegisterCity();
    const Shared<Mesh> roads = RoadGraph::OfCity().Surface();
    const Polyline& lap = RoadGraph::OfCity().outerKerb;

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    SceneObject::Create("Ground").Add<NavGround>().mesh = std::make_shared<NavMesh>(*roads);
    fmt::print("build: {:.0f} ms, {:.0f} ms of processor time\n",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
               (std::clock() - processorStart) * 1000.0 / CLOCKS_PER_SEC);

    constexpr int kSteps = 20000;
    NavAgent& agent = SceneObject::Create("Agent").Add<NavAgent>();
    Vec3 car = RoadGraph::OfCity().junctions.front().position, target = lap.front();
    size_t next = 0;
    const double start = Bench::ThreadSeconds();
    for (int step = 0; step < kSteps; ++step) {
        agent.SetPosition(car);
        target = Approach(target, lap[next], 0.8f);
        if (target == lap[next]) next = (next + 1) % lap.size();
        agent.SetDestination(target);
        car = Approach(car, agent.Corners()[1], 0.3f);
    }
    fmt::print("chase: {:.1f} us a step, {} searches in {} steps\n", (Bench::ThreadSeconds() - start) * 1e6 / kSteps,
               agent.SearchCount(), kSteps);
}
