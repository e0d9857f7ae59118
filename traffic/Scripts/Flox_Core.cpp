/*
 * Returns a car to a standing start and does the sums for choosing a gear. ResetVehicle clears
 * drivetrain, driver and motion in turn, and the header's enable and disable variants both lead to
 * it. All of this, like the audio clean-up, works on carController, which must be set beforehand.
 */
#include "traffic/Scripts/Flox_Core.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_SceneManager.h"

namespace {

void ResetDrivetrain(Flox_CarController& car) {
    car.throttleInput = car.brakeInput = car.steerInput = car.clutchInput = car.fuelInput = car.idleInput = 0;
    car.throttleInputRaw = car.brakeInputRaw = car.steerInputRaw = car.clutchInputRaw = 0;
    car.targetWheelSpeedForCurrentGear = car.tractionWheelRPM2EngineRPM = car.wheelRPM2Speed = 0;
    // The reset leaves engineRunning as it is, so a running engine drops to idle speed and a
    // stopped one to 0.
    car.wantedEngineRPMRaw = car.currentEngineRPM = car.engineRunning ? car.minEngineRPM : 0;
    car.currentGear = 0;
    car.gearShiftingNow = false;
    car.lastTimeShifted = 0;
    for (SoundSource* source : {car.engineSoundOnSource, car.engineSoundOffSource})
        if (source) source->volume = source->pitch = 0;
}

void ResetDriver(Flox_CarController& car) {
    car.direction = 1;
    car.interconnecting = car.willTurnLeft = car.willTurnRight = car.crashed = false;
    car.stoppedForReason = car.passingObstacle = car.stopNow = car.ignoreInputs = false;
    car.desiredSpeed = car.stoppedTime = car.overtakingTimer = car.waitForHorn = car.waitingAtWaypoint = 0;
    car.raycastHitDistance = car.indicatorTimer = car.m_disableAfterCrash = car.m_checkUpsideDown = 0;
    // Otherwise the horn and the ray code would still judge by a car met before the reset.
    car.raycastedVehicle = nullptr;
}

void ResetMotion(Flox_CarController& car) {
    car.currentSpeed = 0;
    if (Body* body = car.Rigid()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    for (const auto& entry : car.wheels)
        if (Wheel* wheel = entry.wheelCollider) {
            // Leftover torque would drive or hold the car again after its velocities were cleared.
            wheel->motorTorque = wheel->steerAngle = wheel->brakeTorque = 0;
            wheel->SetRpm(0);
        }
}

}  // namespace

Flox_SceneManager& Flox_Core::FloxSceneManager() {
    return *Cached(sceneManager_, [] { return &Flox_SceneManager::Instance(); });
}

float Flox_Core::FindTargetSpeed(int gear) const {
    const Flox_CarController& car = *carController;
    // With a maximumSpeed of 120, six gears and a threshold of 0.8, gear 0 ends at 16 km/h, gear 1
    // at 32 and gear 5 at 96.
    return car.maximumSpeed / car.gearRatios.size() * (gear + 1) * car.gearShiftThreshold;
}

int Flox_Core::FindEligibleGear() const {
    // Targets rise with the gear, so the first match is the lowest fitting one: with targets of
    // 16, 32 and 48, a car at 40 gets gear 2.
    for (int gear = 0; gear < std::ssize(carController->gearRatios); ++gear)
        if (FindTargetSpeed(gear) > carController->currentSpeed) return gear;
    return 0;
}

void Flox_Core::ResetVehicle() {
    ResetDrivetrain(*carController);
    ResetDriver(*carController);
    ResetMotion(*carController);
}

void Flox_Core::DestroyAllAudioSources() {
    // The car's reference is cleared before the source's whole object is destroyed, so a second
    // call finds null and does nothing.
    for (Ref<SoundSource>* source : {&carController->engineSoundOnSource, &carController->engineSoundOffSource})
        if (const SoundSource* ended = std::exchange(*source, nullptr)) Destroy(&ended->Object());
}
