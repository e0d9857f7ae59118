/*
 * Lets a program drive the vehicle in place of a player. Enabling it saves and replaces the axles'
 * steering speeds and the input assists, and disabling it puts them back. In between, a physics
 * step gives the navigation agent a destination, lets Drive fill the shared `inputs`, watches for
 * a stuck vehicle, adds steering round obstacles and passes `inputs` to the vehicle's input
 * component. That order matters, because Drive clears `inputs` and the later steps read or adjust
 * what it wrote.
 */
#include "vehicle/Scripts/Vehicle/Motra_AI.h"

#include "engine/core/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "engine/scene/Scenes.h"
#include "vehicle/Scripts/AI/Motra_AIDynamicObstacleAvoidance.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

namespace {

constexpr float kSteerSpeed = 10;
constexpr float kStuckSeconds = 2, kBackingSeconds = 1.5f;

}  // namespace

void Motra_AI::FileIntoHub(Motra_OtherAddons& hub) { hub.AI.Set(this); }

void Motra_AI::OnEnable() {
    Motra_Addon::OnEnable();
    BehaviorChanged();
    if (!waypointsContainer) waypointsContainer = Scenes::Find<Motra_AIWaypointsContainer>(Search::InactiveToo);
    TakeControls(Car());
}

void Motra_AI::OnDisable() {
    Motra_Addon::OnDisable();
    // The recovery is stopped before the controls go back, or it would wake later and switch
    // autoReverse off on a vehicle that this component no longer drives.
    recovery_.Stop();
    if (Motra_CarController* car = CarController()) ReturnControls(*car);
}

void Motra_AI::TakeControls(Motra_CarController& car) {
    car.externalControl = true;
    // The old speed is stored beside its axle in the same step that replaces it, so ReturnControls
    // can restore axles that had different speeds.
    for (Motra_Axle* axle : car.Object().GetAllInChildren<Motra_Axle>(Search::InactiveToo))
        defaultSteerSpeedOfAxle_.emplace_back(axle, std::exchange(axle->steerSpeed, kSteerSpeed));
    if (Motra_Input* input = car.Inputs())
        defaultInputStates_ = {
            std::exchange(input->autoReverse, false), std::exchange(input->inverseThrottleBrakeOnReverse, true),
            std::exchange(input->counterSteering, false), std::exchange(input->steeringLimiter, false)};
}

void Motra_AI::ReturnControls(Motra_CarController& car) {
    car.externalControl = false;
    for (const auto& [axle, steerSpeed] : std::exchange(defaultSteerSpeedOfAxle_, {}))
        if (axle) axle->steerSpeed = steerSpeed;

    Motra_Input* input = car.Inputs();
    if (!input || !defaultInputStates_) return;
    input->autoReverse = defaultInputStates_->autoReverse;
    input->inverseThrottleBrakeOnReverse = defaultInputStates_->inverseThrottleBrakeOnReverse;
    input->counterSteering = defaultInputStates_->counterSteering;
    input->steeringLimiter = defaultInputStates_->steeringLimiter;
    // The override is lifted only if it is still this driver's own `inputs`; one that something
    // else has set since stays in force.
    if (input->inputs == inputs) input->DisableOverrideInputs();
}

NavAgent& Motra_AI::Agent() {
    NavAgent* agent = Cached(agent_, [this] { return Object().GetInChildren<NavAgent>(Search::InactiveToo); });
    if (!agent) return CreateAgent();
    agent->Object().SetActive(true);
    return *agent;
}

NavAgent& Motra_AI::CreateAgent() {
    SceneObject& holder = Object().AddChild("Agent", {0, -1.5f, 0});
    agent_ = &holder.Add<NavAgent>();
    if (const auto ground = NavGround::Sample(holder.Position(), 5))
        agent_->SetPosition(*ground);
    else
        OnDebugLog(fmt::format("Warning: No valid NavMesh found near position {} for AI agent on {}",
                               Text::Of(holder.Position()), Object().name));
    return *agent_;
}

bool Motra_AI::UsesWaypoints() const {
    return behaviour == BehaviourType::FollowWaypoints || behaviour == BehaviourType::RaceWaypoints;
}

int Motra_AI::GetClosestWaypoint() const {
    return waypointsContainer ? waypointsContainer->Closest(Car().Object().WorldPose()) : 0;
}

void Motra_AI::BehaviorChanged() {
    oldBehavior_ = behaviour;
    // Also clears a reverseNow left over from a recovery that was cut short by disabling.
    stopNow = reverseNow = false;
    if (UsesWaypoints()) currentWaypointIndex = GetClosestWaypoint();
}

void Motra_AI::OnPhysicsStep() {
    NavAgent& agent = Agent();
    if (behaviour != oldBehavior_) BehaviorChanged();
    if (const auto destination = UsesWaypoints() ? NextWaypointDestination() : NextTargetDestination()) {
        agent.SetDestination(*destination);
        // The agent serves to find the path, not to move the vehicle, so it is put back at the
        // vehicle and the path starts from there.
        agent.SetPosition(Object().Position());
    }
    Drive();
    WatchForStuck();
    AvoidObstacles();
    if (Motra_Input* input = Car().Inputs()) input->OverrideInputs(inputs);
}

void Motra_AI::WatchForStuck() {
    const Motra_CarController& car = Car();
    const bool watching = car.canControl && checkStuck;
    // While the vehicle backs out the timer is held down, so a second recovery cannot start on top
    // of the first.
    if (!watching || reverseNow) stuckTimer = 0;
    if (!watching) return;

    // Throttle is part of the test so that a vehicle that brakes or waits at its target does not
    // count as stuck.
    if (car.direction == 1 && car.absoluteSpeed() < 2 && inputs->throttleInput >= 0.3f)
        stuckTimer += Clock::FrameTime();
    if (stuckTimer <= kStuckSeconds) return;
    stuckTimer = 0;
    recovery_ = Start(FixStuck());
}

Routine Motra_AI::FixStuck() {
    // TakeControls switched autoReverse off. It has to be on here, because Drive answers
    // reverseNow with full brake, which moves the vehicle backwards only under automatic reverse.
    if (Motra_Input* input = Car().Inputs()) input->autoReverse = true;
    reverseNow = true;
    co_await Seconds(kBackingSeconds);
    reverseNow = false;
    if (Motra_Input* input = Car().Inputs()) input->autoReverse = false;
    if (Motra_Gearbox* gearbox = Car().Gearbox()) gearbox->ShiftToGear(0);
}

void Motra_AI::AvoidObstacles() {
    const auto* avoidance =
        Cached(obstacleAvoidance_, [this] { return Object().Get<Motra_AIDynamicObstacleAvoidance>(); });
    // The correction counts double and is added to the steering from Drive: 0.3 with an avoidance
    // of -0.4 gives -0.5. Corrections under 0.1 are ignored.
    if (avoidance && std::abs(avoidance->steerInput) >= 0.1f && stuckTimer < kStuckSeconds)
        inputs->steerInput = Clamp(inputs->steerInput + 2 * avoidance->steerInput, -1, 1);
}
