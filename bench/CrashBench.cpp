#include "bench/Bench.h"
#include "content/Content.h"
#include "content/props/Props.h"
#include "content/vehicles/Vehicles.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

/// In ms, on the main thread.
double SlowestFrame(TestWorld& world) {
    double slowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const double start = Bench::ThreadSeconds();
        world.Frame();
        slowest = std::max(slowest, Bench::ThreadSeconds() - start);
    }
    return slowest * 1000;
}

}  // namespace

/// The slowest frame, without drawing, while a car stands, hits a wall at 150 km/h, and is repaired.
BENCH(crash) {
    for (const std::string name : kPlayerCars) {
        TestWorld world;
        RegisterContent({});
        SceneObject& ground = SceneObject::Create("Ground");
        ground.AddChild("Slab", -kUp).Add<BoxCollider>().SetSize({200, 2, 200});
        Props::Place("CrashWall", ground, {kForward * 12.f, {}});
        Motra_CarController& car =
            *Motra::SpawnMotra(*Resources::Load<Template>("Player Vehicles/" + name), {}, {}, true, true, true);
        world.Advance(1.5);

        const double standing = SlowestFrame(world);
        car.Rigid().Launch({}, kForward * (150 / kKmhPerMps));
        const double crash = SlowestFrame(world);
        Motra::Repair(car);
        fmt::print("{}: standing {:.2f} ms, crash {:.2f} ms, repair {:.2f} ms\n", name, standing, crash,
                   SlowestFrame(world));
    }
}
