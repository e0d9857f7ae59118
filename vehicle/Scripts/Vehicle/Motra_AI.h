#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"

class Motra_AIDynamicObstacleAvoidance;
class Motra_AIWaypointsContainer;
class Motra_Axle;
class NavAgent;

/// Drives its vehicle along a route or after a target. It steers at a point ahead, and keeps to the speed from which it
/// can brake for each bend of its navigation path in time to take it at the speed that its radius allows.
class Motra_AI : public Motra_Addon {
    COMPONENT(Motra_AI, Motra_Addon)
public:
    enum class BehaviourType { FollowWaypoints, RaceWaypoints, FollowTarget, ChaseTarget };

    /// Lines for the game's debug log.
    static inline Event<const std::string&> OnDebugLog;

    BehaviourType behaviour = BehaviourType::RaceWaypoints;
    Ref<Motra_AIWaypointsContainer> waypointsContainer;  ///< without one it takes the scene's first
    Ref<SceneObject> target;

    float waypointReachThreshold = 25;  ///< m
    float raceLookAhead = 36;           ///< m that a racer or chaser looks ahead for bends
    float roadGrip = 1.1f;              ///< the friction that it counts on in a bend
    float maxThrottle = 1, maxBrake = 1;
    float agressiveness = 2;                  ///< 0 cautious .. 3 bold
    float steerSensitivity = 3;               ///< steering for each radian off course
    float minLookAhead = 5;                   ///< m
    float lookAheadPerKph = 0.25f;            ///< m
    float kp = 0.2f, ki = 0.01f, kd = 0.02f;  ///< on the speed error in km/h; the integral is never reset
    float brakeFeedForwardFactor = 0.25f;
    float followTargetDistance = 5;  ///< m
    float chasePredictionTime = 1;   ///< s

    bool stopNow = false;
    bool reverseNow = false;  ///< it is backing out of where it was stuck
    bool checkStuck = true;
    int currentWaypointIndex = 0;
    float stuckTimer = 0;  ///< s
    Shared<Motra_Inputs> inputs = std::make_shared<Motra_Inputs>();

    /// Made on first use.
    NavAgent& Agent();
    int GetClosestWaypoint() const;
    void BehaviorChanged();
    Routine FixStuck();
    /// km/h: the most from which it can brake, with the grip that it counts on, to each bend within `scanLength` by the
    /// time it reaches it, and so round each at the speed that the bend's own radius allows (5 m at least; a path
    /// without a bend counts as one of 1000 m).
    static float SpeedForBends(const std::vector<Vec3>& corners, float scanLength, float grip);

    FIELDS(behaviour, waypointsContainer, target, waypointReachThreshold, raceLookAhead, roadGrip, maxThrottle,
           maxBrake, agressiveness, steerSensitivity, minLookAhead, lookAheadPerKph, kp, ki, kd, brakeFeedForwardFactor,
           followTargetDistance, chasePredictionTime, stopNow, reverseNow, checkStuck, currentWaypointIndex, stuckTimer)

private:
    struct SavedAssists {
        bool autoReverse, inverseThrottleBrakeOnReverse, counterSteering, steeringLimiter;
    };

    void FileIntoHub(Motra_OtherAddons& hub) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void TakeControls(Motra_CarController& car);
    void ReturnControls(Motra_CarController& car);
    NavAgent& CreateAgent();
    bool UsesWaypoints() const;

    std::optional<Vec3> NextWaypointDestination();
    std::optional<Vec3> NextTargetDestination();
    void Drive();
    Vec3 LookAheadPoint(float distance);
    bool CanCutAcross();
    void WorkPedals(float speed, float targetSpeed, float degreesOffCourse);
    void WatchForStuck();
    void AvoidObstacles();

    BehaviourType oldBehavior_ = BehaviourType::RaceWaypoints;
    Ref<NavAgent> agent_;
    Ref<Motra_AIDynamicObstacleAvoidance> obstacleAvoidance_;
    float pidIntegral_ = 0, lastSpeedError_ = 0;
    RoutineHandle recovery_;
    std::vector<std::pair<Ref<Motra_Axle>, float>> defaultSteerSpeedOfAxle_;
    std::optional<SavedAssists> defaultInputStates_;
};
