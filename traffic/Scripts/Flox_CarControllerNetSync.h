#pragma once

#include "engine/scene/Component.h"
#include "online/client/NetStream.h"

class Flox_CarController;
class Flox_TrafficSpawner;
class NetView;

/// Streams a traffic car from the client that drives it, more often the nearer it is to a player, and on the other
/// clients moves it smoothly through the states that come, a little in the past.
class Flox_CarControllerNetSync : public Component, public NetObserved {
    COMPONENT(Flox_CarControllerNetSync, Component)
public:
    enum class SyncRateTier { Near, Medium, Far };
    struct BufferedState {
        Vec3 position;
        Quat rotation;
        Vec3 velocity, angularVelocity;
        double time = 0;  ///< room time at which it was sent
        FIELDS(position, rotation, velocity, angularVelocity, time)
    };

    float teleportDistanceThreshold = 5;                                     ///< m
    float positionInterpolationSpeed = 15, rotationInterpolationSpeed = 15;  ///< per second
    bool useVelocitySmoothing = true;
    float velocityDampening = 0.8f;      ///< per second
    float interpolationBackTime = 0.1f;  ///< s
    float hermiteTangentClamp = 8;       ///< m

    SyncRateTier currentSyncTier = SyncRateTier::Near;
    float nearDistanceThreshold = 50, mediumDistanceThreshold = 150;  ///< m
    int nearSyncRate = 15, mediumSyncRate = 10, farSyncRate = 7;      ///< Hz
    float syncTierUpdateInterval = 1;                                 ///< s
    float currentSendInterval = 0.066f;                               ///< s
    bool showSyncTierDebug = false;

    BufferedState previousState, nextState;
    bool hasBufferedState = false;
    float syncedThrottleInput = 0, syncedBrakeInput = 0, syncedSteerInput = 0;

    static int GetMaxNetworkRate();
    int GetRateForTier(SyncRateTier tier) const;
    static float ResolveSendInterval(int rate);
    float CalculateVelocityLerpFactor(float dt) const;
    /// To the spawner while no player is known.
    float GetMinDistanceToAllPlayers();

    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;
    FIELDS(teleportDistanceThreshold, positionInterpolationSpeed, rotationInterpolationSpeed, useVelocitySmoothing,
           velocityDampening, interpolationBackTime, hermiteTangentClamp, currentSyncTier, nearDistanceThreshold,
           mediumDistanceThreshold, nearSyncRate, mediumSyncRate, farSyncRate, syncTierUpdateInterval,
           currentSendInterval, showSyncTierDebug, previousState, nextState, hasBufferedState, syncedThrottleInput,
           syncedBrakeInput, syncedSteerInput)

private:
    /// What the stream carries besides the colour and the tier.
    struct Sample {
        BufferedState motion;
        float throttle = 0, brake = 0, steer = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    Flox_TrafficSpawner* Spawner();
    void SetTier(SyncRateTier tier);

    void UpdateTier();
    bool ShouldSendUpdate() const;
    Sample TakeSample() const;
    void Receive(const Sample& sample);

    void FollowBuffer();
    Vec3 HermitePosition(float t, float span) const;
    void Snap(const BufferedState& state);
    void EaseTowards(Vec3 position, Quat rotation);
    void BlendVelocity(const BufferedState& state, float dt);

    Ref<Flox_CarController> carController_;
    Ref<NetView> view_;
    Ref<Flox_TrafficSpawner> cachedSpawner_;
    float syncTierUpdateTimer_ = 0;
    std::optional<Sample> lastSent_;  ///< its time is real time
};
