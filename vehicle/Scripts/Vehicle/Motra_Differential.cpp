/*
 * Multiplies the received torque by the final drive and shares it between the wheels of the
 * connected axle, in each physics step. The speed difference of the wheels, scaled by how open the
 * differential is, moves torque from the faster to the slower one. An override freezes that split.
 */
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

float RpmOf(const Motra_WheelCollider* wheel) {
    // A missing or stopped wheel counts as standing, and the direction of rotation is ignored.
    return wheel && wheel->IsRunning() && wheel->WheelCollider() ? std::abs(wheel->WheelCollider()->Rpm()) : 0;
}

}  // namespace

void Motra_Differential::FileInto(Motra_CarController& car) { car.UpdateDifferentials(); }

void Motra_Differential::Reload() {
    receivedTorqueAsNM = producedTorqueAsNM = outputLeft = outputRight = 0;
    leftWheelRPM = rightWheelRPM = wheelSlipRatio = leftWheelSlipRatio = rightWheelSlipRatio = 0;
}

void Motra_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    overrideDifferential = true;
    Drive(targetOutputLeft, targetOutputRight);
}

void Motra_Differential::OnPhysicsStep() {
    if (!connectedAxle) return;
    if (!overrideDifferential) UpdateSplit();
    const float torque = receivedTorqueAsNM * finalDriveRatio;
    // The two slip ratios are opposite, so the outputs add up to the whole torque. With 200 N m
    // and a ratio of 3.73 there are 746 N m; slip ratios of 0.04 and -0.04 give 343 left and 403
    // right.
    Drive((0.5f - leftWheelSlipRatio) * torque, (0.5f - rightWheelSlipRatio) * torque);
}

void Motra_Differential::UpdateSplit() {
    leftWheelRPM = RpmOf(connectedAxle->leftWheelCollider);
    rightWheelRPM = RpmOf(connectedAxle->rightWheelCollider);
    // Positive when the left wheel is faster: 300 and 200 rpm give 0.2. At the default 80 % limit
    // a fifth of that, 0.04, reaches the split.
    const float leftLead = SafeDivide(leftWheelRPM - rightWheelRPM, leftWheelRPM + rightWheelRPM);
    wheelSlipRatio = std::abs(leftLead);
    leftWheelSlipRatio = leftLead * Openness();
    rightWheelSlipRatio = -leftWheelSlipRatio;
}

float Motra_Differential::Openness() const {
    if (differentialType == DifferentialType::Open) return 1;
    // Both `FullLocked` and `Direct` end at 0, an even split.
    return differentialType == DifferentialType::Limited ? 1 - limitedSlipRatio / 100 : 0;
}

// The outputs are recorded even without an axle; with one, it is also marked as powered.
void Motra_Differential::Drive(float left, float right) {
    outputLeft = left;
    outputRight = right;
    producedTorqueAsNM = left + right;
    if (!connectedAxle) return;
    connectedAxle->isPower = true;
    connectedAxle->ReceiveOutput(left, right);
}
