/*
 * Plans the way from waypoint to waypoint and turns it into raw pedals and steering. `Navigation`
 * sets a point to aim at on the line between the past and the current waypoint, moves on when that
 * point arrives, and picks a speed. The steering follows the heading to the point, and throttle
 * and brake weigh the car's speed against the wanted one and the obstacle ahead. `Inputs` then
 * brings the working inputs towards the raw ones, except while `Reverse` holds them itself.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

constexpr float kInteractionUpdateInterval = 0.5f;  // s
constexpr float kCloseDistance = 15;                // m
constexpr float kMissedWaypointDistance = 10;       // m
constexpr float kIndicatingDistance = 40;           // m
constexpr float kOpenRoadDistance = 60;             // m
constexpr float kCrawlSpeed = 15;                   // km/h
constexpr float kFullLockError = 35;                // degrees

Vec3 PositionOf(const Flox_Waypoint& waypoint) { return waypoint.Object().Position(); }

// Zero along +z and 90 along +x, in degrees.
float HeadingOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// Counts down, and says whether there was time left.
bool RunDown(float& timer) {
    // Read before the subtraction, so the frame in which the time runs out still counts as
    // running.
    const bool running = timer > 0;
    timer = std::max(0.f, timer - Clock::FrameTime());
    return running;
}

}  // namespace

void Flox_CarController::FindClosest() {
    Flox_Waypoint* closest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Flox_Waypoint* waypoint : FloxSceneManager().allWaypoints) {
        // A null entry takes the best distance so far and is skipped by the next line. An empty
        // list leaves no waypoint at all.
        const float distance = waypoint ? LengthSquared(PositionOf(*waypoint) - Object().Position()) : least;
        if (distance >= least) continue;
        closest = waypoint;
        least = distance;
    }
    SetWaypoint(closest);
    // Gives `Aim` a line to follow; without one the car heads straight for the waypoint.
    pastWaypoint = closest ? closest->previousWaypoint : nullptr;
}

void Flox_CarController::Inputs() {
    if (ignoreInputs) return;
    if (!crashed) {
        // With smoothing the throttle takes 0.2 s from 0 to 1, brake and steering half that. The
        // infinite step makes each input reach its raw value at once.
        const float step = smoothInputs ? 5 * Clock::FrameTime() : std::numeric_limits<float>::infinity();
        throttleInput = Approach(throttleInput, throttleInputRaw, step);
        brakeInput = Approach(brakeInput, brakeInputRaw, 2 * step);
        steerInput = Approach(steerInput, steerInputRaw, 2 * step);
    }
    // Applied after the smoothing, so a crash or a wait brakes fully without delay. The steering
    // is left as it is.
    if (crashed || stopNow) {
        throttleInput = 0;
        brakeInput = 1;
    }
}

void Flox_CarController::ClampInputs() {
    for (float* pedal : {&throttleInput, &brakeInput, &throttleInputRaw, &brakeInputRaw}) *pedal = Clamp01(*pedal);
    for (float* wheel : {&steerInput, &steerInputRaw}) *wheel = Clamp(*wheel, -1, 1);
}

void Flox_CarController::Navigation() {
    if (crashed || !currentWaypoint) {
        LoseTheWay();
    } else {
        RunDrivingTimers();
        Aim();
        PassWaypoints();
        // Passing the last waypoint leaves none, and the two calls below would dereference it. The
        // next call goes through `LoseTheWay`.
        if (!currentWaypoint) return;
        ChooseSpeed();
        Indicate();
    }
    UpdateProjection();
}

void Flox_CarController::LoseTheWay() {
    navigator->SetLocalRotation({});
    navigatorPoint->SetLocalPosition({});
    desiredSpeed = 0;
    nextWaypoint = pastWaypoint = nullptr;
    passingObstacle = useSideRaycasts = willTurnLeft = willTurnRight = false;
}

void Flox_CarController::RunDrivingTimers() {
    // Both flags are rewritten from the timer at each call, so setting `overtakingTimer` is what
    // keeps them on.
    passingObstacle = useSideRaycasts = RunDown(overtakingTimer);
    stopNow = RunDown(waitingAtWaypoint);
}

void Flox_CarController::Aim() {
    const Vec3 goal = PositionOf(*currentWaypoint);
    Vec3 point = Object().Position();
    if (pastWaypoint) {
        const Vec3 start = PositionOf(*pastWaypoint), along = Normalized(goal - start);
        // The car's place on the line, moved ahead with its speed: 1.25 m at a standstill, 7.5 m
        // at 50 km/h with the default `lookAhead`. The clamp then stops the point at the goal,
        // where `PassWaypoints` finds it within the radius.
        point = Flox::NearestPointOnLine(goal, along, point) + along * ((currentSpeed + 10) * lookAhead);
        point = Flox::ClampVector(point, start, goal);
    }
    navigatorPoint->SetPosition(point);
    // Measured in the car's own space, so 0 is straight ahead.
    navigator->SetLocalRotation(AroundAxis(kUp, HeadingOf(Object().WorldPose().ToLocal(pastWaypoint ? point : goal))));
}

void Flox_CarController::PassWaypoints() {
    if (Distance(navigatorPoint->Position(), PositionOf(*currentWaypoint)) <= currentWaypoint->radius) PassWaypoint();
    if (!currentWaypoint) return;
    const Vec3 way = PositionOf(*currentWaypoint) - Object().Position();
    // A waypoint that is close but already behind the car counts as passed, or the car would
    // circle back for it.
    if (Length(way) <= kMissedWaypointDistance && Dot(way, Object().Forward()) < 0) PassWaypoint();
}

void Flox_CarController::PassWaypoint() {
    if (currentWaypoint->wait > 0) waitingAtWaypoint = currentWaypoint->wait;
    pastWaypoint = currentWaypoint;
    currentWaypoint = nextWaypoint;

    Flox_Waypoint* link = currentWaypoint ? currentWaypoint->interConnectionWaypoint.Get() : nullptr;
    // Drawn once for each waypoint passed, so the car does not change its mind on the way there.
    interconnecting = link && Random().Int(0, 3) == 1;
    if (!currentWaypoint) return;

    Flox_Waypoint* onwards = currentWaypoint->nextWaypoint;
    if (interconnecting)
        nextWaypoint =
            link->connectedLane && Flox::EqualVehicleType(vehicleType, *link->connectedLane) ? link : onwards;
    else
        nextWaypoint = onwards ? onwards : link;
}

void Flox_CarController::ChooseSpeed() {
    const float speed = interconnecting ? currentWaypoint->desiredSpeedForInterConnectionWaypoint
                                        : currentWaypoint->desiredSpeedForNextWaypoint;
    const float distance = Distance(navigatorPoint->Position(), PositionOf(*currentWaypoint));
    // Within 60 m the waypoint's speed is scaled by distance: a waypoint of 50 km/h asks for 62.5
    // at 60 m, 50 at 30 m and 37.5 on arrival.
    desiredSpeed =
        distance > kOpenRoadDistance ? maximumSpeed : speed * Lerp(0.75f, 1.25f, distance / kOpenRoadDistance);
}

void Flox_CarController::Indicate() {
    const bool near = nextWaypoint && Distance(Object().Position(), PositionOf(*currentWaypoint)) < kIndicatingDistance;
    const float turn = near ? AngleDir(Object().Forward(), nextWaypoint->Object().Forward(), kUp) : 0;
    willTurnRight = turn >= 0.5f;
    willTurnLeft = turn <= -0.5f;
}

void Flox_CarController::UpdateProjection() {
    const Vec3 size = projection->Size();
    projection->SetSize({size.x, size.y, currentSpeed * 0.25f});
    // Half the length, so the box starts at its own origin and grows forwards: at 40 km/h it is 10
    // m long, centred 5 m ahead.
    projection->SetCenter({0, 0, currentSpeed * 0.125f});
    projection->Object().SetLocalRotation(AroundAxis(kUp, steerAngle * steerInput));
}

void Flox_CarController::Interaction() {
    interactionUpdateTimer_ += Clock::FrameTime();
    if (interactionUpdateTimer_ < kInteractionUpdateInterval) return;
    interactionUpdateTimer_ = 0;

    closerVehicles.clear();
    for (Flox_CarController* other : FloxSceneManager().allVehicles) {
        const Vec3 way = other->Object().Position() - Object().Position();
        // The strict test also leaves out the car itself, whose offset is zero.
        if (LengthSquared(way) < Square(kCloseDistance) && Dot(way, Object().Forward()) > 0)
            closerVehicles.push_back(other);
    }
}

void Flox_CarController::Takeover() {
    if (crashed) return;
    if (!canTakeover || stopNow || currentSpeed > 2) {
        stoppedTime = 0;
        return;
    }
    // A stop with a reason pauses the count without clearing it; moving faster than 2 km/h or
    // waiting at a waypoint does clear it.
    if (!stoppedForReason) stoppedTime += Clock::FrameTime();
    if (stoppedTime >= timeNeededToTakeover && !passingObstacle) Start(Reverse());
}

Routine Flox_CarController::Reverse() {
    direction = -1;
    // `ignoreInputs` makes `Inputs` return early, so the full throttle and lock set here last
    // through the second of reversing.
    passingObstacle = ignoreInputs = true;
    throttleInput = steerInput = 1;
    brakeInput = 0;
    co_await Seconds(1);
    ignoreInputs = false;
    // Leaves the side rays on for another second, while the car pulls forward past the obstacle.
    overtakingTimer = 1;
    direction = 1;
}

void Flox_CarController::Throttle() {
    throttleInputRaw = 0;
    if (!currentWaypoint) return;
    if (currentSpeed <= desiredSpeed && brakeInputRaw <= 0.05f && !gearShiftingNow) {
        // At 25 km/h with 50 wanted this gives 0.5, less up to 0.2 for full lock.
        throttleInputRaw = 1 - InverseLerp(0, desiredSpeed, currentSpeed) - std::abs(steerInput) / 5;
        if (currentSpeed < kCrawlSpeed) throttleInputRaw = std::max(throttleInputRaw, 0.1f);
    }
    // Comes after the crawl minimum so that an obstacle can cancel it. The result may fall below
    // zero, which `ClampInputs` corrects.
    if (raycastHitDistance != 0) throttleInputRaw -= ObstacleNearness();
}

void Flox_CarController::Brake() {
    // An obstacle's nearness replaces the speed rule rather than adding to it. On a free road the
    // sum can reach 1.2, again left to `ClampInputs`.
    if (!currentWaypoint)
        brakeInputRaw = 1;
    else if (raycastHitDistance != 0)
        brakeInputRaw = ObstacleNearness();
    else
        brakeInputRaw =
            (currentSpeed > desiredSpeed ? 1 : 0) + (currentSpeed >= kCrawlSpeed ? std::abs(steerInput) / 5 : 0);
}

void Flox_CarController::Steering() {
    // w is the cosine of half the angle, so anything under about 0.16 degrees counts as straight
    // and the wheels do not twitch. The sign is dropped because a quaternion and its negative are
    // the same turn.
    const bool straight = std::abs(navigator->LocalRotation().w) > 0.999999f;
    steerInputRaw =
        straight ? 0 : AngleDifference(HeadingOf(Object().Forward()), HeadingOf(navigator->Forward())) / kFullLockError;
}
