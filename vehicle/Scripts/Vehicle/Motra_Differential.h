#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Event/Motra_Output.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class Motra_Axle;

/// Applies the final drive, and splits the torque between the wheels of one axle in favour of the slower.
class Motra_Differential : public Motra_Component {
    COMPONENT(Motra_Differential, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kDifferential;
    enum class DifferentialType { Open, Limited, FullLocked, Direct };

    bool overrideDifferential = false;  ///< the split stays as it is
    DifferentialType differentialType = DifferentialType::Limited;
    float limitedSlipRatio = 80;  ///< %
    float finalDriveRatio = 3.73f;
    Ref<Motra_Axle> connectedAxle;

    float receivedTorqueAsNM = 0, producedTorqueAsNM = 0;
    float leftWheelRPM = 0, rightWheelRPM = 0;
    float wheelSlipRatio = 0;                               ///< 0 alike .. 1 one wheel stands
    float leftWheelSlipRatio = 0, rightWheelSlipRatio = 0;  ///< the share of the torque that each wheel gives up
    float outputLeft = 0, outputRight = 0;                  ///< N m

    void ReceiveOutput(const Motra_Output& output) { receivedTorqueAsNM = output.NM; }
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);
    void DisableOverride() { overrideDifferential = false; }
    void Reload() override;

    FIELDS(overrideDifferential, differentialType, limitedSlipRatio, finalDriveRatio, connectedAxle, receivedTorqueAsNM,
           producedTorqueAsNM, leftWheelRPM, rightWheelRPM, wheelSlipRatio, leftWheelSlipRatio, rightWheelSlipRatio,
           outputLeft, outputRight)

private:
    void FileInto(Motra_CarController& car) override;
    void OnPhysicsStep() override;
    void UpdateSplit();
    /// 1 open .. 0 locked.
    float Openness() const;
    void Drive(float left, float right);
};
