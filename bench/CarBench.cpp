#include "bench/Bench.h"
#include "content/vehicles/Vehicles.h"
#include "tests/kit/CarTrials.h"

BENCH(cars) {
    fmt::print("{:10} {:>12} {:>10} {:>11} {:>10}\n", "", "0-100 km/h", "top speed", "100-0 km/h", "cornering");
    for (const char* name : kPlayerCars) {
        CarTrials car(name);
        const CarTrials::Run run = car.RunTheStraight();
        const float braking = car.BrakeFrom(100), grip = car.CorneringGrip();
        fmt::print("{:10} {:10.1f} s {:5.0f} km/h {:9.1f} m {:8.2f} g\n", name, run.secondsTo100, run.topSpeed, braking,
                   grip);
    }
}
