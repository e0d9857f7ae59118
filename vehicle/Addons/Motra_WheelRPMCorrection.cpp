/*
 * Turns the gap between a wheel's reported and actual rpm into torque, added to what the wheel
 * already has in this physics step.
 */
#include "vehicle/Addons/Motra_WheelRPMCorrection.h"

#include "vehicle/Addons/Motra_NetSync.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

float Motra_WheelRPMCorrection::TorqueFor(float error) const {
    // By default a gap of 3 rpm gives 0, 8 gives 400 N m, and 10 or more gives the limit of 500.
    return std::abs(error) < rpmTolerance ? 0
                                          : Clamp(correctionGain * error, -maxCorrectionTorque, maxCorrectionTorque);
}

void Motra_WheelRPMCorrection::OnCreate() {
    if (const auto* module = Object().Get<Motra_WheelCollider>()) wheel_ = module->WheelCollider();
}

void Motra_WheelRPMCorrection::OnPhysicsStep() {
    if (!netSync || !netSync->IsRemoteCopy() || !wheel_ || !wheel_->IsEnabled()) return;
    wheel_->motorTorque += TorqueFor(netSync->GetTargetWheelRPM(wheelIndex) - wheel_->Rpm());
}
