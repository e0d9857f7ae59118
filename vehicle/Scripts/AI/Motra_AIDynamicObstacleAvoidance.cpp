/*
 * Advises a computer driver on steering and braking around obstacles. At each interval it
 * refreshes the pool of obstacles ahead, measures their velocities from how far they moved, and
 * then works out the outputs; the order matters, as the last stage looks each obstacle up in the
 * cache that the second one fills. A fan of rays gives a first steering and braking value, and a
 * prediction of where the vehicle and each obstacle come nearest then scales or replaces it.
 * Positions, speeds and layers are taken from the car controller above, without which no update
 * runs.
 */
#include "vehicle/Scripts/AI/Motra_AIDynamicObstacleAvoidance.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "vehicle/Scripts/AI/Motra_PathPoint.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

float Volume(Vec3 size) { return size.x * size.y * size.z; }
// Grows evenly up to 20 m/s and stays at 1 beyond.
float SpeedFactor(float speed) { return Clamp01(speed / 20); }

float IntersectionRisk(const Bounds& vehicle, const Bounds& obstacle, float speed) {
    // The extents are cut off at 0 on each axis; otherwise two negative ones would multiply into a
    // false overlap. A quarter of the vehicle's box overlapped at 10 m/s gives 0.7 + 0.075 + 0.1 =
    // 0.875.
    const float overlap =
        Volume(glm::max(glm::min(vehicle.max, obstacle.max) - glm::max(vehicle.min, obstacle.min), 0.f));
    return overlap > 0 ? Clamp01(0.7f + 0.3f * overlap / Volume(vehicle.Size()) + 0.2f * SpeedFactor(speed)) : 0;
}

float ProximityRisk(const Bounds& vehicle, const Bounds& obstacle) {
    // Half the sum of both diagonals. Centres that far apart carry no risk, and a near miss never
    // exceeds 0.5: with a reach of 5 m, centres 4 m apart give 0.1.
    const float reach = (Length(obstacle.Size()) + Length(vehicle.Size())) / 2;
    return Clamp01(1 - Distance(vehicle.Center(), obstacle.Center()) / reach) / 2;
}

float Urgency(float risk, float time, float speed) {
    if (risk <= 0.01f) return 0;
    // Below one second the urgency rises as time runs out: risk 0.6 at 0.5 s gives 0.9. Later it
    // depends on speed, and fades only once the meeting is more than 5 s away.
    return Clamp01(time < 1 ? (2 - time) * risk : (1 + SpeedFactor(speed)) * Clamp01(5 / time) * risk);
}

}  // namespace

// Setting the lowest bit makes an even count odd, 4 becoming 5, so that one ray points straight
// ahead with equal numbers on both sides.
void Motra_AIDynamicObstacleAvoidance::OnCreate() { forwardRayCount = std::max(forwardRayCount, 1) | 1; }

Motra_CarController* Motra_AIDynamicObstacleAvoidance::CarController() const {
    return Cached(carController_, [this] { return Object().GetInParents<Motra_CarController>(Search::InactiveToo); });
}

void Motra_AIDynamicObstacleAvoidance::AddObstacle(SceneObject* obstacle) {
    if (!obstacle || (CarController() && obstacle->IsUnder(CarController()->Object()))) return;
    if (const Collider* collider = obstacle->Get<Collider>(); collider && collider->IsTrigger()) return;
    if (std::count(possibleObstacles.begin(), possibleObstacles.end(), obstacle) == 0)
        possibleObstacles.emplace_back(obstacle);
}

// The cached motion goes as well, so an obstacle that is added again starts with no velocity.
void Motra_AIDynamicObstacleAvoidance::RemoveObstacle(SceneObject* obstacle) {
    std::erase(possibleObstacles, obstacle);
    obstacleCache_.erase(obstacle);
}

Vec3 Motra_AIDynamicObstacleAvoidance::PredictAgentFuturePosition() const {
    if (!CarController()) return Object().Position();
    const Vec3 position = CarController()->Object().Position(),
               travel = CarController()->Rigid().Velocity() * predictionTime;
    NavAgent* agent = Object().GetInChildren<NavAgent>();
    if (!agent || !agent->HasPath()) return position + travel;

    const auto& corners = agent->Corners();
    // The distance is counted from the corner nearest to the vehicle, not from the vehicle itself.
    const auto nearest = std::ranges::min_element(corners, {}, [&](Vec3 corner) { return Distance(corner, position); });
    return PointAlongPath({nearest, corners.end()}, Length(travel));
}

void Motra_AIDynamicObstacleAvoidance::OnPhysicsStep() {
    updateTimer_ += Clock::FrameTime();
    if (updateTimer_ < poolUpdateInterval || !CarController()) return;
    updateTimer_ = 0;
    if (autoDetectObstacles) RefreshPool();
    TrackObstacles();
    ComputeOutputs();
}

void Motra_AIDynamicObstacleAvoidance::RefreshPool() {
    const SceneObject& vehicle = CarController()->Object();
    // With detection on, the pool is rebuilt each time, so obstacles added by hand last only until
    // the next refresh.
    possibleObstacles.clear();
    // A dot product above 0.2 keeps objects within about 78 degrees of straight ahead. An object
    // with several colliders is found more than once, but AddObstacle keeps it single.
    for (Collider* near :
         Physics::InSphere(vehicle.Position(), detectionRadius, {dynamicObstacleLayers, false, &vehicle}))
        if (Dot(Normalized(near->Object().Position() - vehicle.Position()), vehicle.Forward()) > 0.2f)
            AddObstacle(&near->Object());
}

void Motra_AIDynamicObstacleAvoidance::TrackObstacles() {
    const double now = Clock::GameTime();
    // Destroyed obstacles must go first, as the loop below uses each key without a test.
    std::erase_if(obstacleCache_, [](const auto& entry) { return !entry.first; });
    for (SceneObject* obstacle : possibleObstacles)
        if (obstacle) obstacleCache_.try_emplace(obstacle, ObstacleInfo{.lastUpdateTime = now});

    for (auto& [obstacle, info] : obstacleCache_) {
        // An entry made just now has an elapsed time of 0, so its velocity stays zero until the
        // next update instead of being measured from an unset position.
        const auto elapsed = static_cast<float>(now - std::exchange(info.lastUpdateTime, now));
        if (elapsed > 0) info.velocity = (obstacle->Position() - info.lastPosition) / elapsed;
        info.lastPosition = obstacle->Position();
        if (const Collider* collider = obstacle->Get<Collider>()) info.size = collider->WorldBounds().Size();
    }
}

void Motra_AIDynamicObstacleAvoidance::ComputeOutputs() {
    // Cleared before the early return, so that old advice does not linger when the vehicle is slow
    // or the way is free.
    steerInput = brakeInput = 0;
    highestRisk = {};
    const float speed = Length(CarController()->Rigid().Velocity());
    if (possibleObstacles.empty() || speed < minSpeedThreshold) return;

    const float rayLength = RayLength(speed);
    SteerByFan(rayLength);
    for (const Ref<SceneObject>& obstacle : possibleObstacles) {
        if (!obstacle || Distance(obstacle->Position(), CarController()->Object().Position()) >= rayLength) continue;
        const RiskAssessment risk = Assess(obstacleCache_.at(obstacle));
        // Only a risk above the threshold is stored, so a stored risk of 0 means that none
        // counted, and the values from the fan stand.
        if (risk.collisionRisk > std::max(riskThreshold, highestRisk.collisionRisk)) highestRisk = risk;
    }
    if (highestRisk.collisionRisk == 0) return;

    // At 10 m/s with 0.15 s left, 1.5 m remain, which is under the default 2 m.
    const bool emergency = highestRisk.timeToCollision * speed < emergencyBrakeDistance;
    steerInput = Clamp(highestRisk.avoidanceUrgency * steerInput, -maxSteerInput, maxSteerInput);
    // Replaces the fan's braking. Risk 0.8 with urgency 0.9 gives about 0.22, but 0.8 in an
    // emergency.
    brakeInput =
        Clamp01(highestRisk.collisionRisk * maxBrakeInput * (emergency ? 1 : 0.3f * highestRisk.avoidanceUrgency));
}

float Motra_AIDynamicObstacleAvoidance::RayLength(float speed) const {
    const Motra_CarController& car = *CarController();
    // Estimated from the current braking and mass, and held within 2 to 15 m/s². At 3 m/s without
    // braking, the length is 3 + 1.2 * 9 / 4 = 5.7 m.
    const float deceleration = Clamp(car.brakeInput_V * 1000 / std::max(car.Rigid().mass, 1.f), 2, 15);
    return Clamp(speed * predictionTime + 1.2f * speed * speed / (2 * deceleration), emergencyBrakeDistance,
                 detectionRadius);
}

void Motra_AIDynamicObstacleAvoidance::SteerByFan(float rayLength) {
    const SceneObject& vehicle = CarController()->Object();
    // A vehicle's origin is on the ground, from where the rays would pass under other cars.
    const Vec3 origin = vehicle.ToWorld(kUp * CarController()->Rigid().LocalCenterOfMass().y);
    const int half = forwardRayCount / 2;
    float closest = rayLength, roomToTheRight = 0;
    for (int ray = -half; ray <= half; ++ray) {
        // Runs from -1 to 1; five rays over 60 degrees point at -30, -15, 0, 15 and 30. A single
        // ray has no half to divide by.
        const float side = half > 0 ? static_cast<float>(ray) / static_cast<float>(half) : 0;
        const Vec3 direction = AroundAxis(kUp, side * raySpreadAngle / 2) * vehicle.Forward();
        const auto hit = Physics::CastRay(origin, direction, rayLength, {dynamicObstacleLayers, false, &vehicle});
        const float distance = hit ? hit->distance : rayLength;
        closest = std::min(closest, distance);
        // Mean distance on the right less that on the left; the middle ray favours neither side.
        if (ray != 0) roomToTheRight += Sign(side) * distance / static_cast<float>(half);
    }
    if (closest >= rayLength) return;

    // Without a radius nothing counts as near, and there is no side to steer to.
    const float nearness = detectionRadius > 0 ? Clamp01(1 - closest / detectionRadius) : 0;
    const float spread = nearness > 0 ? Clamp(roomToTheRight / detectionRadius, -1, 1) : 0;
    // With radius and rays of 10 m, left rays of 4 and 6 m and the others clear, the room is 5 m,
    // the spread 0.5 and the nearness 0.6, so the defaults steer 0.6 to the right.
    steerInput = maxSteerInput * steerSensitivity * spread * nearness;
    brakeInput = Clamp01(1 - closest / rayLength) * maxBrakeInput;
    if (closest < emergencyBrakeDistance) brakeInput = std::max(brakeInput, 0.8f);
}

Motra_AIDynamicObstacleAvoidance::RiskAssessment Motra_AIDynamicObstacleAvoidance::Assess(
    const ObstacleInfo& obstacle) const {
    const SceneObject& vehicle = CarController()->Object();
    const Vec3 velocity = CarController()->Rigid().Velocity();
    const Vec3 closing = velocity - obstacle.velocity, separation = obstacle.lastPosition - vehicle.Position();
    const float approach = Dot(closing, separation);
    // The time at which two constant motions are nearest: closing at 10 m/s on something 8 m ahead
    // gives 80 / 100 = 0.8 s. A positive approach also rules out a zero divisor; when the two move
    // apart, the huge time leads to the riskless return below.
    const float time = approach > 0 ? approach / LengthSquared(closing) : std::numeric_limits<float>::max();
    if (time > 2 * predictionTime) return {.timeToCollision = time};

    const Bounds own = FootprintAt(vehicle.Position() + velocity * time);
    const Bounds other = Bounds::Around(obstacle.lastPosition + obstacle.velocity * time, obstacle.size);
    const bool meet = own.Intersects(other);
    const float risk = meet ? IntersectionRisk(own, other, Length(velocity)) : ProximityRisk(own, other);
    return {.collisionRisk = risk,
            .timeToCollision = time,
            .collisionPoint = (own.Center() + other.Center()) / 2.f,
            .safeAvoidanceDirection = Dot(vehicle.Right(), separation) > 0 ? -vehicle.Right() : vehicle.Right(),
            .avoidanceUrgency = Urgency(risk, time, Length(velocity)),
            .canSafelyPass = !meet && risk < 0.2f};
}

Bounds Motra_AIDynamicObstacleAvoidance::FootprintAt(Vec3 position) const {
    const SceneObject& vehicle = CarController()->Object();
    // The upright box around the turned rectangle. With the defaults it is 2.5 by 4.5 m along an
    // axis, and about 4.95 m both ways at 45 degrees.
    const Vec3 size = glm::abs(vehicle.Right()) * (vehicleWidth + safetyMargin) +
                      glm::abs(vehicle.Forward()) * (vehicleLength + safetyMargin);
    return Bounds::Around(position, {size.x, 2, size.z});
}
