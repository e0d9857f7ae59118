#pragma once

#include <map>

#include "engine/core/Bounds.h"
#include "engine/scene/SceneObject.h"

class Motra_CarController;

/// Beside a computer driver: a few times a second it looks for obstacles ahead, and offers the steering that leads
/// towards the side with more room.
class Motra_AIDynamicObstacleAvoidance : public Component {
    COMPONENT(Motra_AIDynamicObstacleAvoidance, Component)
public:
    struct RiskAssessment {
        float collisionRisk = 0;    ///< 0..1
        float timeToCollision = 0;  ///< s until the two are nearest
        Vec3 collisionPoint, safeAvoidanceDirection;
        float avoidanceUrgency = 0;  ///< 0..1
        bool canSafelyPass = false;

        FIELDS(collisionRisk, timeToCollision, collisionPoint, safeAvoidanceDirection, avoidanceUrgency, canSafelyPass)
    };

    std::vector<Ref<SceneObject>> possibleObstacles;
    bool autoDetectObstacles = true;
    LayerMask dynamicObstacleLayers;
    float detectionRadius = 10;       ///< m
    float predictionTime = 1;         ///< s
    float poolUpdateInterval = 0.2f;  ///< s
    float maxSteerInput = 1, maxBrakeInput = 1;
    float emergencyBrakeDistance = 2;  ///< m
    float steerSensitivity = 2;
    float minSpeedThreshold = 0.5f;  ///< m/s
    float riskThreshold = 0.3f;
    float vehicleWidth = 2, vehicleLength = 4, safetyMargin = 0.5f;  ///< m
    int forwardRayCount = 5;                                         ///< made odd
    float raySpreadAngle = 60;                                       ///< degrees

    float steerInput = 0;
    float brakeInput = 0;  ///< advice only: the driver does not use it
    RiskAssessment highestRisk;

    /// Not a trigger, and no part of this vehicle.
    void AddObstacle(SceneObject* obstacle);
    void RemoveObstacle(SceneObject* obstacle);
    /// Where the vehicle will be after `predictionTime`, along its path if it has one.
    Vec3 PredictAgentFuturePosition() const;

    FIELDS(possibleObstacles, autoDetectObstacles, dynamicObstacleLayers, detectionRadius, predictionTime,
           poolUpdateInterval, maxSteerInput, maxBrakeInput, emergencyBrakeDistance, steerSensitivity,
           minSpeedThreshold, riskThreshold, vehicleWidth, vehicleLength, safetyMargin, forwardRayCount, raySpreadAngle,
           steerInput, brakeInput, highestRisk)

private:
    struct ObstacleInfo {
        Vec3 lastPosition, velocity;
        double lastUpdateTime = 0;
        Vec3 size;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    Motra_CarController* CarController() const;
    void RefreshPool();
    void TrackObstacles();
    void ComputeOutputs();
    float RayLength(float speed) const;
    void SteerByFan(float rayLength);
    RiskAssessment Assess(const ObstacleInfo& obstacle) const;
    Bounds FootprintAt(Vec3 position) const;

    mutable Ref<Motra_CarController> carController_;
    std::map<Ref<SceneObject>, ObstacleInfo> obstacleCache_;
    float updateTimer_ = 0;
};
