/*
 * Runs one traffic car: its setup, its work per frame and per physics step, and what happens after
 * a crash. `ShouldRunAILogic` splits the work: the client that drives the car decides on inputs,
 * route and gears, while a copy on another client only clamps its inputs and keeps wheels, lights
 * and sound going. Each frame settles the inputs and the route, and the physics step turns them
 * into engine, gearbox and steering values that `WheelColliders` applies last. Crashes and
 * overturning are timed by counters that the frames advance.
 */
#include "traffic/Scripts/Flox_CarController.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Camera.h"
#include "online/client/Network.h"
#include "traffic/Data/Flox_Settings.h"
#include "traffic/Scripts/Flox_GetBounds.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

constexpr double kOwnershipFixCooldown = 1;  // s
constexpr float kPushOffSpeed = 5;           // m/s
constexpr float kOverturnedTime = 3;         // s

}  // namespace

// Looked up once and then kept. It may be null, so callers check it.
Body* Flox_CarController::Rigid() {
    return Cached(rigid_, [this] { return Object().Get<Body>(); });
}

Camera* Flox_CarController::MainCam() { return Cached(cachedMainCam_, Camera::Main); }

Flox_Lane* Flox_CarController::CurrentLane() const {
    return currentWaypoint ? currentWaypoint->connectedLane.Get() : nullptr;
}

Flox_Lane* Flox_CarController::NextLane() const { return nextWaypoint ? nextWaypoint->connectedLane.Get() : nullptr; }

// Outside a room each client drives its cars. In a room a car without a view is driven by nobody,
// an owned one by its owner, and one whose owner is 0 by the master. Asking has a side effect: the
// master also claims such a car.
bool Flox_CarController::ShouldRunAILogic() {
    if (!Net().InRoom()) return true;
    NetView* view = Cached(cachedNetView_, [this] { return Object().Get<NetView>(); });
    if (!view) return false;
    if (view->Owner() != 0) return view->IsMine();
    if (!Net().IsMaster()) return false;

    // This runs in every frame and physics step, and the owner may still read 0 after a claim, so
    // claims are spaced by at least a second. The master drives the car in the meantime.
    if (view->transferable && Clock::GameTime() - lastOwnershipFixTime_ > kOwnershipFixCooldown) {
        lastOwnershipFixTime_ = Clock::GameTime();
        view->TransferOwnership(Net().LocalActor());
    }
    return true;
}

void Flox_CarController::SetWaypoint(Flox_Waypoint* waypoint) { currentWaypoint = nextWaypoint = waypoint; }

void Flox_CarController::PushOff() {
    // Added to the present velocity, with the pose unchanged: a car rolling forwards at 10 m/s
    // goes on at 15.
    if (Body* body = Rigid()) body->Launch(Object().WorldPose(), body->Velocity() + Object().Forward() * kPushOffSpeed);
}

void Flox_CarController::SetUp() {
    SceneObject& object = Object();
    COM = &object.AddChild("COM");
    Body& body = object.GetOrAdd<Body>();
    body.mass = 1350;
    body.linearDamping = 0.01f;
    body.angularDamping = 0.35f;

    const Quat rotation = object.Rotation();
    // Without the rotation, z is the car's length and x its width, which the bounds below rely on.
    object.SetRotation({});
    const Vec3 half = Flox_GetBounds::GetBounds(object).HalfSize();
    object.SetRotation(rotation);
    // Taken as even about the car's origin: a car 4.4 m long, 1.8 wide and 1.4 high gets 2.2,
    // -2.2, -0.9, 0.9, 0.7 and -0.7.
    bounds = {half.z, -half.z, -half.x, half.x, half.y, -half.y};
    GenerateTorqueCurve();
}

void Flox_CarController::OnCreate() {
    carController = this;
    if (!COM)
        Log::Warning("[Flox Traffic] Missing COM on {}", Object().name);
    else if (Body* body = Rigid())
        body->centerOfMass = Object().WorldPose().ToLocal(COM->Position());

    // Keeps the configured distance before anything changes it.
    raycastDistanceOrg = raycastDistance;
    trafficLightsLayer_ = Layers::Define(Flox_Settings::kTrafficLightsLayer);
    CreateHelpers();
    CreateEffects();
    if (::Wheel* wheel = wheels.empty() ? nullptr : wheels.front().wheelCollider.Get()) {
        wheel->subStepSpeed = 5;
        wheel->subStepsBelow = 9;
        wheel->subStepsAbove = 6;
    }
}

void Flox_CarController::CreateHelpers() {
    navigator = &Object().AddChild("Navigator");
    navigatorPoint = &Object().AddChild("NavigatorPoint");
    // A box across the car's front, as wide and high as the car: a `right` of 0.9 gives 1.8. As a
    // trigger it detects without pushing.
    SceneObject& projector = Object().AddChild("Projector", {0, 0, bounds.front});
    projector.SetLayer(Object().Layer());
    projector.SetLocalScale({2 * bounds.right, 2 * bounds.up, 1});
    projection = &projector.Add<BoxCollider>([](BoxCollider& box) { box.SetTrigger(true); });
}

void Flox_CarController::OnEnable() {
    OnTrafficSpawned(this);
    // Applied at the first activation only; a car that is switched off and on again would
    // otherwise move by the offset each time.
    if (!std::exchange(spawnOffsetApplied, true)) Object().SetPosition(Object().Position() + spawnPositionOffset);
    // A waypoint given before the activation is kept.
    if (!currentWaypoint) FindClosest();
    ResetVehicle();
    if (!paints.empty()) PaintBody();
    outputEvent_OnEnable({});
}

void Flox_CarController::OnDisable() {
    OnTrafficDeSpawned(this);
    ResetVehicle();
    outputEvent_OnDisable({});
}

void Flox_CarController::OnFrame() {
    const bool driven = ShouldRunAILogic();
    if (driven) Inputs();
    // Runs on copies too, so the steps below find the inputs in range whoever set them.
    ClampInputs();
    if (driven) {
        Navigation();
        Interaction();
        Takeover();
    }
    WheelAlign();
    VehicleLights();
    Optimization();
    Audio();
    RightItself();
    CountDownCrash();
    lastTimeShifted = Clamp(lastTimeShifted - Clock::FrameTime(), 0, 10);
}

void Flox_CarController::OnPhysicsStep() {
    // In km/h, and taken before the steps below so that they work with this step's speed.
    if (const Body* body = Rigid()) currentSpeed = Length(body->Velocity()) * kKmhPerMps;
    const bool driven = ShouldRunAILogic();
    if (driven) {
        Throttle();
        Brake();
        Engine();
        Clutch();
        Gearbox();
        Steering();
        Raycasts();
        SideRaycasts();
    }
    WheelColliders(driven);
}

void Flox_CarController::OnContactBegin(const Contact& contact) {
    outputEvent_OnCollision({});
    // The event above goes out for every contact, but only an impact of at least `crashImpact`
    // counts as a crash. A further hard one starts the countdown again.
    if (!canCrash || Length(contact.relativeVelocity) < crashImpact) return;
    crashed = true;
    m_disableAfterCrash = disableAfterCrash;
}

void Flox_CarController::CountDownCrash() {
    // Zero means that no countdown runs, so with a `disableAfterCrash` of 0 a crashed car stays
    // where it is.
    if (m_disableAfterCrash <= 0) return;
    // Stops at exactly 0, so the end is acted on once: 0.01 s left in a frame of 0.016 s becomes
    // 0, and the next frame returns above.
    m_disableAfterCrash = std::max(0.f, m_disableAfterCrash - Clock::FrameTime());
    if (m_disableAfterCrash > 0) return;

    // A copy's contacts are its own: whether the car has crashed is for the client that drives it to say.
    if (ShouldRunAILogic())
        Despawn();
    else
        crashed = false;
}

// The car is switched off and not destroyed: by the spawner if there is one, which can then keep
// count of it, or else directly.
void Flox_CarController::Despawn() {
    if (Flox_TrafficSpawner* spawner = FloxSceneManager().spawner)
        spawner->DeactivateVehicle(*this);
    else
        Object().SetActive(false);
}

void Flox_CarController::RightItself() {
    // Below 0.1 the car leans by more than about 84 degrees, so lying on its side counts as well
    // as lying on its roof.
    if (!checkUpsideDown || Object().Up().y >= 0.1f) return;
    m_checkUpsideDown += Clock::FrameTime();
    if (m_checkUpsideDown < kOverturnedTime) return;
    m_checkUpsideDown = 0;
    // Keeps the direction the car faces and takes away the roll; the position stays.
    Object().SetRotation(LookAlong(Object().Forward()));
}
