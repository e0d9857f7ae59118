/*
 * Works out the consumption in each frame while the engine runs, takes it from the tank and stops
 * the engine at zero.
 */
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

void Motra_FuelTank::Refill(float amountOfFuel) {
    fuelTankCapacity = std::min(fuelTankCapacity + amountOfFuel * Clock::FrameTime(), fuelTankCapacityDefault);
}

void Motra_FuelTank::OnFrame() {
    fuelTankFillAmount = Clamp01(SafeDivide(fuelTankCapacity, fuelTankCapacityDefault));
    Motra_Engine* engine = Car().Engine();
    if (!engine || !engine->engineRunning) return;

    currentLitersPerHour = LitersPerHour(*engine);
    Burn(Clock::FrameTime() * currentLitersPerHour / 3600.0);
    if (fuelTankCapacity == 0 && stopEngine) engine->StopEngine();
}

float Motra_FuelTank::LitersPerHour(const Motra_Engine& engine) const {
    const float throttle = std::max(Car().throttleInput_V, engine.engineRPM > 100 ? minimalIdleThrottle : 0);
    const float fullRevs = engine.maxEngineRPM > 1000 ? engine.maxEngineRPM : 6000;
    // With the default limits, half throttle at half revs gives 1 + 24 * 0.25 = 7 litres an hour.
    return Lerp(baseLitersPerHour, maxLitersPerHour, throttle * Clamp01(engine.engineRPM / fullRevs));
}

void Motra_FuelTank::Burn(double liters) {
    const double left = std::max(0.0, fuelTankCapacity - unbilled_ - liters);
    fuelTankCapacity = static_cast<float>(left);
    // The rounding error is carried into the next call. Near 60 litres a float moves in steps of
    // about 0.000004, so a smaller burn in a short frame would otherwise be lost.
    unbilled_ = fuelTankCapacity - left;
}
