/*
 * Chooses where the vehicle heads and works its steering and pedals. The two destination methods
 * give the navigation agent a goal from the route or the target. Drive then takes a nearer point
 * to aim at, steers by the angle to it as seen from a predicted pose, and asks SpeedForBends how
 * fast the path ahead may be taken. WorkPedals turns the gap between that speed and the present
 * one into throttle or brake. Speeds are in km/h here, except inside SpeedForBends and for the
 * chase lead.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/AI/Motra_PathPoint.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kChaseSpeed = 60;  ///< m/s; a chaser leads its target by the time that this would take
constexpr float kPredictionSeconds = 0.5f;
constexpr float kStraightRadius = 1000, kTightestRadius = 5;
constexpr float kNoBrakingBelow = 25;  ///< km/h
/// Of the deceleration that its grip allows, what it counts on before a bend: the pedals' response takes a moment, and
/// a car that also steers has less to brake with.
constexpr float kBrakingShare = 0.5f;

// Where the body will be in half a second if it keeps its linear and angular velocity; at 20 m/s
// that is 10 m further on. Steering from there makes up for the delay before the vehicle responds.
Pose PredictedPose(const Body& body) {
    const Pose& now = body.Object().WorldPose();
    return {now.position + body.Velocity() * kPredictionSeconds,
            now.rotation * FromEuler(body.AngularVelocity() * (kRadToDeg * kPredictionSeconds))};
}

}  // namespace

std::optional<Vec3> Motra_AI::NextWaypointDestination() {
    if (!waypointsContainer || waypointsContainer->waypoints.empty()) return {};
    const Motra_AIWaypointsContainer& route = *waypointsContainer;
    currentWaypointIndex =
        route.FirstUnreached(currentWaypointIndex, Car().Object().Position(), waypointReachThreshold);

    if (behaviour == BehaviourType::RaceWaypoints)
        return route.PointAlong(Object().Position(), currentWaypointIndex, raceLookAhead);
    const Motra_Waypoint* next = route.waypoints[currentWaypointIndex];
    return next ? std::optional(next->Object().Position()) : std::nullopt;
}

std::optional<Vec3> Motra_AI::NextTargetDestination() {
    if (!target) return {};
    if (behaviour == BehaviourType::FollowTarget) {
        const Vec3 goal = target->Position() - target->Forward() * followTargetDistance;
        // The goal already lies followTargetDistance behind the target, and the vehicle stops
        // within that same distance of the goal.
        stopNow = Distance(Car().Object().Position(), goal) < followTargetDistance;
        return goal;
    }
    const Body* quarry = target->Get<Body>();
    // A target 30 m away gives a lead of 30 / 60 = 0.5 s, so one moving at 20 m/s is aimed at 10 m
    // ahead of itself. With the default cap of 1 s the lead stops growing beyond 60 m.
    const float lead = Clamp(Distance(Object().Position(), target->Position()) / kChaseSpeed, 0, chasePredictionTime);
    return target->Position() + (quarry ? quarry->Velocity() * lead : Vec3());
}

void Motra_AI::Drive() {
    // Cleared first, so that the early returns below leave the brake as the sole input.
    inputs->Clear();
    if (stopNow || !Agent().HasPath()) {
        inputs->brakeInput = maxBrake;
        return;
    }
    if (reverseNow) {
        inputs->brakeInput = 1;  // with automatic reverse on, this backs the vehicle up
        return;
    }

    const float speed = std::max(Car().speed, 0.f);
    // The aim moves out with speed: 25 m at 100 km/h by default, and the minimum of 5 m up to 20
    // km/h.
    const float lookAhead = std::max(minLookAhead, lookAheadPerKph * speed);
    const Vec3 aim = PredictedPose(Car().Rigid()).ToLocal(LookAheadPoint(lookAhead));
    // The angle to the aim is in radians, positive to the right. With a sensitivity of 3, 0.1 rad
    // gives 0.3, and full lock comes at a third of a radian, about 19 degrees.
    inputs->steerInput = Clamp(std::atan2(aim.x, aim.z) * steerSensitivity, -1, 1);

    const bool hurries = behaviour == BehaviourType::RaceWaypoints || behaviour == BehaviourType::ChaseTarget;
    const float bends = SpeedForBends(Agent().Corners(), hurries ? raceLookAhead : lookAhead, roadGrip);
    WorkPedals(speed, bends, Angle(aim, kForward));
}

Vec3 Motra_AI::LookAheadPoint(float distance) {
    if (UsesWaypoints() && waypointsContainer)
        return waypointsContainer->PointAlong(Car().Object().Position(), currentWaypointIndex, distance);
    if (CanCutAcross()) return Approach(Car().Object().Position(), *Agent().Destination(), distance);
    return PointAlongPath(Agent().Corners(), distance);
}

/// A path ends at the kerb. A target that stands on a square or a lawn beyond it is driven at once it is in plain view.
bool Motra_AI::CanCutAcross() {
    constexpr float kOffRoad = 3, kInView = 100, kEyeHeight = 0.8f;
    const std::optional<Vec3> goal = Agent().Destination();
    const Vec3 position = Car().Object().Position();
    if (!target || !goal || Distance(Agent().Corners().back(), *goal) < kOffRoad || Distance(position, *goal) > kInView)
        return false;
    const QueryFilter scenery{.layers = LayerMask::Only(Layers::kDefault)};
    // The ray runs 0.8 m above both ends, so a kerb does not block the view but a wall does.
    return !Physics::CastLine(position + kUp * kEyeHeight, *goal + kUp * kEyeHeight, scenery);
}

// Works in squared speeds, since v² = u² + 2as lets the braking distance simply be added. With a
// grip of 1.1, a right-angled corner after 20 m has a radius of 20 / (2 sin 45°) = 14.1 m and
// begins 10 m ahead. That gives 10.8 * 14.1 + 2 * 5.4 * 10 = 260 (m/s)², or about 58 km/h now, for
// a bend that is taken at about 44.
float Motra_AI::SpeedForBends(const std::vector<Vec3>& corners, float scanLength, float grip) {
    const float sideways = std::max(grip, 0.f) * 9.81f, braking = kBrakingShare * sideways;  // m/s²
    float squared = sideways * kStraightRadius, along = 0;                                   // (m/s)², m
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1], out = corners[i + 1] - corners[i];
        if ((along += Length(in)) > scanLength) break;
        const float turn = Angle(in, out) * kDegToRad;
        // Corners that nearly coincide, and turns too slight to matter, are skipped before the
        // division by the sine. Their length has already been added to `along`.
        if (std::min({Length(in), Length(out), Length(in + out)}) <= 0.1f || turn <= 0.01f) continue;
        const float radius = std::max(Length(in) / (2 * std::sin(turn / 2)), kTightestRadius);
        // The bend begins about halfway along the side that leads to its corner.
        const float before = along - Length(in) / 2;
        squared = std::min(squared, sideways * radius + 2 * braking * before);
    }
    return std::sqrt(squared) * kKmhPerMps;
}

void Motra_AI::WorkPedals(float speed, float targetSpeed, float degreesOffCourse) {
    const float error = targetSpeed - speed;
    pidIntegral_ += error * Clock::FrameTime();
    const float derivative = (error - std::exchange(lastSpeedError_, error)) / Clock::FrameTime();
    // Boldness weakens the divisor and widens the angle that is tolerated without full braking.
    // The default of 2 gives 0.67, hence a divisor of 16.7 and full corner braking at about 57
    // degrees off course.
    const float boldness = Clamp01(agressiveness / 3);
    const float demand = (kp * error + ki * pidIntegral_ + kd * derivative) / (30 - 20 * boldness);

    const float overSpeed = error < 0 ? Clamp01(-error / std::max(targetSpeed, 1.f)) : 0;
    const float cornerBrake = maxBrake * Clamp01(degreesOffCourse / (20 + 55 * boldness));
    // The strongest of the three reasons to brake wins; they are not added. Below 25 km/h there is
    // no braking, so a slow vehicle that faces away from its aim can still drive round.
    const float brake = speed < kNoBrakingBelow
                            ? 0
                            : std::max({maxBrake * Clamp01(-demand), overSpeed * brakeFeedForwardFactor, cornerBrake});
    const float throttle = maxThrottle * Clamp01(demand);

    // Brake and throttle are not applied together. A brake under 0.3 just reduces the throttle:
    // 0.6 with a brake of 0.2 becomes 0.4.
    if (brake >= 0.3f)
        inputs->brakeInput = Clamp01(brake);
    else
        inputs->throttleInput = Clamp01((throttle > 0.95f ? 1 : throttle) - brake);
}
