/*
 * Converts between the engine's top speed and the final drive ratios of the differentials. Both
 * directions start from `FindFinalDrive`, which collects the usable differentials and the speed
 * that full revs in the last gear would give at a ratio of 1. One direction divides that speed by
 * the wanted one, and the other divides it by the mean ratio.
 */
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Speed.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

namespace {

/// The differentials that drive the vehicle, and how fast it would go if their ratio were 1.
struct FinalDrive {
    std::vector<Motra_Differential*> differentials;
    float directSpeed = 0;  ///< km/h; 0 for a vehicle that cannot drive
};

FinalDrive FindFinalDrive(const Motra_Engine& engine) {
    const Motra_CarController* car = engine.CarController();
    const auto* gearbox = car ? car->Object().GetInChildren<Motra_Gearbox>(Search::InactiveToo) : nullptr;
    // The empty result has a `directSpeed` of 0, at which both callers leave everything as it was.
    if (!gearbox || gearbox->gearRatios.empty()) return {};

    FinalDrive drive;
    float radii = 0;
    for (Motra_Differential* differential : car->Differentials()) {
        // The axle is dereferenced below for its wheel radius, so a differential without one must
        // not get that far.
        if (!differential->Object().IsActiveSelf() || !differential->connectedAxle) continue;
        drive.differentials.push_back(differential);
        radii += car->GetAverageWheelRadius(*differential->connectedAxle);
    }
    drive.directSpeed =
        RimSpeed(SafeDivide(radii, drive.differentials.size()), SafeDivide(engine.maxEngineRPM, gearbox->LastRatio()));
    return drive;
}

}  // namespace

void Motra_Engine::UpdateMaximumSpeed() {
    maximumSpeed_Old_ = maximumSpeed;
    const FinalDrive drive = FindFinalDrive(*this);
    if (drive.directSpeed <= 0 || maximumSpeed <= 0) return;
    // With a direct speed of 720 km/h and a maximum of 240, each differential gets 720 / 240 = 3.
    for (Motra_Differential* differential : drive.differentials)
        differential->finalDriveRatio = drive.directSpeed / maximumSpeed;
    auto* upgrade = Car().Object().GetInChildren<Motra_VehicleUpgrade_Speed>(Search::InactiveToo);
    // Filled only while it is not yet positive, so later calls keep the first value.
    if (upgrade && upgrade->defMaxSpeed <= 0) upgrade->defMaxSpeed = maximumSpeed;
}

void Motra_Engine::RetrieveMaximumSpeed() {
    const FinalDrive drive = FindFinalDrive(*this);
    float ratios = 0;
    for (const Motra_Differential* differential : drive.differentials) ratios += differential->finalDriveRatio;
    // Two differentials at 3 give 720 * 2 / (3 + 3) = 240 again.
    if (drive.directSpeed > 0 && ratios > 0)
        maximumSpeed = maximumSpeed_Old_ = drive.directSpeed * drive.differentials.size() / ratios;
}
