#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class Motra_WheelCollider;

/// Drives, steers and brakes two wheels, and joins them by an anti-roll bar. It sits at the vehicle's origin, since
/// front, rear, left and right are read from its wheels' local positions.
class Motra_Axle : public Motra_Component {
    COMPONENT(Motra_Axle, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kAxle;

    Ref<SceneObject> leftWheelModel, rightWheelModel;
    Ref<Motra_WheelCollider> leftWheelCollider, rightWheelCollider;
    float antirollForce = 500;  ///< N, with one wheel fully up and the other fully down

    bool isPower = false, isSteer = false, isBrake = false, isHandbrake = false;
    float powerMultiplier = 1, steerMultiplier = 1, brakeMultiplier = 1, handbrakeMultiplier = 1;
    float steerSpeed = 1;         ///< times 150 degrees a second
    float maxBrakeTorque = 5000;  ///< N m, for both wheels together
    float maxSteerAngle = 40;     ///< degrees

    float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0;
    float steerAngle = 0;
    bool isGrounded = false;
    float tractionHelpedSidewaysStiffness = 1;  ///< the driving aids lower it to let a slide end
    float producedMotorTorqueNM_Left = 0, producedMotorTorqueNM_Right = 0;
    float producedBrakeTorqueNM = 0, producedHandbrakeTorqueNM = 0;

    /// Left, then right. Either may be null.
    std::array<Motra_WheelCollider*, 2> Wheels() const { return {leftWheelCollider, rightWheelCollider}; }
    /// Of both wheels; it moves their smoothing on.
    float SummedSidewaysSlip() const;
    /// For the next step only.
    void ReceiveOutput(float left, float right);
    /// Gives the axle two new wheels in place of any it has.
    void CreateWheels();
    void Reload() override;

    FIELDS(leftWheelModel, rightWheelModel, leftWheelCollider, rightWheelCollider, antirollForce, isPower, isSteer,
           isBrake, isHandbrake, powerMultiplier, steerMultiplier, brakeMultiplier, handbrakeMultiplier, steerSpeed,
           maxBrakeTorque, maxSteerAngle, throttleInput, brakeInput, steerInput, handbrakeInput, steerAngle, isGrounded,
           tractionHelpedSidewaysStiffness, producedMotorTorqueNM_Left, producedMotorTorqueNM_Right,
           producedBrakeTorqueNM, producedHandbrakeTorqueNM)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ResistRoll();
    void WorkOutTorques();
    void Command(Motra_WheelCollider* wheel, float motorTorque);

    bool hasFreshTorque_ = false;
};
