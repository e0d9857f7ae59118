#pragma once

#include "online/client/NetStream.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

class NetView;

/// The game fills in `Service<Motra_NetRates>()`; each vehicle's stream puts them in force when it starts.
struct Motra_NetRates {
    int sendRate = 30, serializationRate = 20;  ///< times a second
};

/// On a vehicle's root, beside its view. The client that controls the view streams the driving state; on the others
/// this forces the modules to that state, and draws the body to where the vehicle should be by now.
///
/// Control may come and go, as it does for a police car when a room is entered or its master leaves.
class Motra_NetSync : public Component, public NetObserved {
    COMPONENT(Motra_NetSync, Component)
public:
    using GearState = Motra_Gearbox::GearState;

    /// One message.
    struct DrivingState {
        float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
        float engineRPM = 0;
        bool changingGear = false, engineStarting = false, engineRunning = false;
        int direction = 1, currentGear = 0;
        float gearInput = 1;
        int currentGearState = 1;  ///< as `MapGearState` has it
        std::vector<float> differentialOutputLeft, differentialOutputRight;
        bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
        bool indicatorsLeft = false, indicatorsRight = false, indicatorsAll = false;
        std::vector<float> wheelRPMs;
        Pose pose;
        Vec3 networkVelocity, networkAngularVelocity;
        float sendTime = 0;

        void Sync(NetStream& stream);
    };

    float teleportDistanceThreshold = 4;    ///< m; a copy that is farther off is placed at once
    float lagCompensationTime = 0.05f;      ///< s; half of it is added to the measured lag
    float positionInterpolationSpeed = 10;  ///< 1/s
    float rotationInterpolationSpeed = 10;  ///< 1/s
    bool useExtrapolation = true;           ///< the target moves on between messages
    float maxExtrapolationTime = 0.1f;      ///< s, lag included
    bool useVelocitySmoothing = true;       ///< otherwise the received velocities are set
    float velocityDampening = 0.8f;         ///< 1/s

    float networkLag = 0;  ///< s that the last message took
    Vec3 targetPosition;
    Quat targetRotation;

    bool IsMine() const;
    /// In a room, on a client that does not control the vehicle.
    bool IsRemoteCopy() const;
    /// 0 for a wheel that the vehicle does not have.
    float GetTargetWheelRPM(int index) const;
    static int MapGearState(GearState state);
    static GearState MapGearState(int code);

    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(teleportDistanceThreshold, lagCompensationTime, positionInterpolationSpeed, rotationInterpolationSpeed,
           useExtrapolation, maxExtrapolationTime, useVelocitySmoothing, velocityDampening, networkLag, targetPosition,
           targetRotation)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void TakeState();
    void Aim(float lag);
    void StartFollowing();
    void StopFollowing();
    void ReturnInputs() const;
    void HaltIfAbandoned();
    Pose PredictedPose() const;
    void MoveBody() const;
    void ForceDrivetrain() const;
    void ForceLights() const;

    Ref<Motra_CarController> carController_;
    Ref<NetView> view_;
    DrivingState state_;
    Shared<Motra_Inputs> inputs_ = std::make_shared<Motra_Inputs>();
    double lastUpdateTime_ = 0;
    float basePredictionTime_ = 0;  ///< s of lag that the target already makes up for
    bool following_ = false;
};
