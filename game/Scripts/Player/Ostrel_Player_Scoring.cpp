/*
 * Turns what the car does in a frame into points, felony and the police fine. `SenseDriving` takes
 * the readings, and `ScoreDriving` passes each manoeuvre through `Sustain`, which runs its timer
 * and says when it has lasted long enough to score. The same timers feed felony while police are
 * near, before any points are earned.
 */
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kSpeedingFrom = 50, kStuntAbove = 80;  // km/h
constexpr float kDriftSlip = 0.25f;
constexpr float kSpeedingScoresAfter = 2, kTrickScoresAfter = 0.5f;  // s
// Points a second for each km/h; a drift's are also multiplied by its slip.
constexpr float kStuntRate = 5, kDriftRate = 10;
constexpr float kFineRate = 30;

}  // namespace

float Ostrel_Player::Score() const {
    return IsRemoteCopy() ? networkScore : (score_Speed + score_Drift + score_Stunt) * scoreMultiplier;
}

Ostrel_Player::Driving Ostrel_Player::SenseDriving() const {
    const Motra_CarController& car = *CarController();
    const Motra_Axle* rear = car.RearAxle();
    return {car.speed, car.IsGrounded(), rear && rear->leftWheelCollider ? rear->leftWheelCollider->SidewaysSlip() : 0};
}

void Ostrel_Player::ScoreDriving(const Driving& driving, float dt) {
    if (busted) {
        // A manoeuvre has to build up from zero again after a bust.
        speedingTime = stuntingTime = driftingTime = 0;
        return;
    }
    // At a felony of 50 and the default multiplier, the fine grows by 50 * 0.02 * 30 = 30 a
    // second.
    if (inPursue && policeNearby) policeFineMoney += dt * felony * felonyMultiplier * kFineRate;

    const float speed = std::abs(driving.speed), slip = std::abs(driving.slip);
    // At 100 km/h and a multiplier of 1, speeding earns 100 points a second, and a drift with a
    // slip of 0.5 earns 500.
    const float points = speed * scoreMultiplier * dt;
    if (Sustain(speedingTime, speed >= kSpeedingFrom, kSpeedingScoresAfter, dt)) score_Speed += points;
    // Uses the signed speed, so flying backwards is no stunt.
    if (Sustain(stuntingTime, !driving.grounded && driving.speed > kStuntAbove, kTrickScoresAfter, dt))
        score_Stunt += points * kStuntRate;
    if (Sustain(driftingTime, slip > kDriftSlip, kTrickScoresAfter, dt)) score_Drift += points * slip * kDriftRate;
}

bool Ostrel_Player::Sustain(float& timer, bool happening, float scoresAfter, float dt) {
    timer = happening ? timer + dt : 0;
    // Growth follows the length of the manoeuvre: a timer at 3 s adds 3 * 0.02 = 0.06 in a frame,
    // one at 1 s only 0.02.
    if (policeNearby) felony = std::min(felony + timer * felonyMultiplier, kFullMeter);
    return timer >= scoresAfter;
}
