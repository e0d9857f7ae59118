/*
 * Works out, once per physics step, how hard the assist should pull the handbrake and merges that
 * into the car's inputs. A step first clears the last result, then passes a chain of gates:
 * ownership, the option, the speed range and, if enabled, the drift angle. What remains is a
 * product of strength, drift intensity and steering share, so a zero in one factor means no pull.
 * The measurements read the car's rigid body and the slip of the rear wheels.
 */
#include "game/Scripts/Player/Ostrel_AutoHandbrake.h"

#include "game/Scripts/Ostrel.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kMoving = 0.1f;  // m/s

/// 0 up to the threshold, and 1 from `span` beyond it.
float Excess(float value, float threshold, float span) { return Clamp01((value - threshold) / span); }

}  // namespace

Motra_CarController* Ostrel_AutoHandbrake::CarController() const {
    return Cached(carController_, [this] { return Object().Get<Motra_CarController>(); });
}

NetView* Ostrel_AutoHandbrake::NetViewComp() const {
    return Cached(netView_, [this] { return Object().Get<NetView>(); });
}

void Ostrel_AutoHandbrake::OnPhysicsStep() {
    // A car without a network view counts as local; one with a view is assisted only on the client
    // that owns it.
    if (!NetViewComp() || NetViewComp()->IsMine()) ProcessAutoHandbrake();
}

void Ostrel_AutoHandbrake::ProcessAutoHandbrake() {
    // Cleared before the gates, so that each early return leaves the assist reported as inactive.
    currentAutoHandbrakeInput_ = currentDriftAngle_ = 0;
    Motra_Input* input = CarController() ? CarController()->Inputs() : nullptr;
    if (!input || !Ostrel::GetAutoHandbrake() || !IsInSpeedRange()) return;
    if (limitDriftAngle) {
        currentDriftAngle_ = CalculateDriftAngle();
        if (currentDriftAngle_ > maxDriftAngle) return;
    }
    currentAutoHandbrakeInput_ = handbrakeStrength * DriftIntensity() * SteeringShare(input->inputs->steerInput);
    // The larger value wins, so the assist cannot weaken the driver's own pull: 0.8 from the
    // driver and 0.3 from here stay 0.8.
    input->handbrakeInput = std::max(input->handbrakeInput, currentAutoHandbrakeInput_);
}

bool Ostrel_AutoHandbrake::IsInSpeedRange() const {
    const float speed = CarController()->speed;
    return speed >= minimumSpeed && (maximumSpeed <= 0 || speed <= maximumSpeed);
}

float Ostrel_AutoHandbrake::DriftIntensity() const {
    const float yawRate = std::abs(CarController()->Rigid().AngularVelocity().y) * kRadToDeg;
    // With the default thresholds, a slip angle of 25 degrees gives (25 - 20) / 10 = 0.5, and a
    // yaw rate of 75 gives (75 - 60) / 30 = 0.5.
    const float byAngle = Excess(SlipAngle(), slipAngleThreshold, 10), byYaw = Excess(yawRate, yawRateThreshold, 30);

    using Method = Ostrel_DriftDetectionMethod;
    switch (driftDetectionMethod) {
        case Method::Legacy: return Excess(std::abs(LocalVelocity().x), lateralVelocityThreshold, 5);
        case Method::SlipAngle: return byAngle;
        case Method::YawRate: return byYaw;
        case Method::Hybrid: return std::max(byAngle, byYaw);
        case Method::WheelSlip: return Excess(RearWheelSlip(), wheelSlipThreshold, 0.3f);
    }
    return 0;
}

float Ostrel_AutoHandbrake::SteeringShare(float steering) const {
    if (!requireActiveSteeringInput) return 1;
    // Handled apart because the division below needs a positive minimum; here the slightest
    // steering gives the full share.
    if (minimumSteeringInput <= 0) return steering != 0;
    return Clamp01(std::abs(steering) / minimumSteeringInput);
}

Vec3 Ostrel_AutoHandbrake::LocalVelocity() const {
    return Object().DirectionToLocal(CarController()->Rigid().Velocity());
}

float Ostrel_AutoHandbrake::SlipAngle() const {
    // Without signs, left and right slides measure alike and the angle stays within 0..90 degrees.
    const Vec3 velocity = glm::abs(LocalVelocity());
    return velocity.z >= kMoving ? std::atan2(velocity.x, velocity.z) * kRadToDeg : 0;
}

float Ostrel_AutoHandbrake::RearWheelSlip() const {
    const Motra_Axle* rear = CarController()->RearAxle();
    if (!rear || !rear->leftWheelCollider || !rear->rightWheelCollider) return 0;
    return (std::abs(rear->leftWheelCollider->wheelHit.sidewaysSlip) +
            std::abs(rear->rightWheelCollider->wheelHit.sidewaysSlip)) /
           2;
}

float Ostrel_AutoHandbrake::CalculateDriftAngle() const {
    constexpr float kDegreesPerSlip = 45;
    const Vec3 travel = CarController() ? Flat(CarController()->Rigid().Velocity()) : Vec3();
    if (Length(travel) < kMoving) return 0;
    // The larger of two estimates: the angle between travel and nose, both flattened, and the rear
    // slip, where a slip of 1 counts as 45 degrees.
    return std::max(Angle(travel, Flat(Object().Forward())), RearWheelSlip() * kDegreesPerSlip);
}
