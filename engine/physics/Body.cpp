/*
 * Carries out a body's moves and pushes, on the simulation state while it runs and mostly on the
 * object's pose or the fields otherwise. `OnEnable` creates that state and `OnDisable` drops it,
 * so a null `state_` marks a body that is not running. Instant pushes change the velocities here;
 * lasting ones add up in the state.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Wheel.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/Simulation.h"

namespace {

bool IsInstant(Push kind) { return kind == Push::Impulse || kind == Push::VelocityChange; }
bool IgnoresMass(Push kind) { return kind == Push::Acceleration || kind == Push::VelocityChange; }

}  // namespace

Body::Body() = default;
Body::~Body() = default;

Pose Body::SimulatedPose() const {
    if (!state_) return Object().WorldPose();
    // Pose writes still waiting must go in first, or the old pose would be returned.
    state_->ApplyWrites();
    return state_->pose;
}

void Body::MoveTo(Vec3 position) {
    if (!IsFinite(position)) return;
    if (!state_) return Object().SetPosition(position);
    // Only a target is noted; the pose stays as it is until the step.
    state_->targetPosition = position;
}

void Body::TurnTo(Quat rotation) {
    if (!state_) return Object().SetRotation(rotation);
    state_->targetRotation = Normalized(rotation);
}

void Body::Launch(const Pose& pose, Vec3 velocity) {
    // The velocity goes first because the wheels' speed below is worked out from it.
    SetVelocity(velocity);
    SetAngularVelocity({});
    if (!state_) return Object().SetPose(pose);
    state_->Teleport(pose);
    // Rolling without slip: 20 m/s on a radius of 0.3 m is 66.7 rad/s, or about 637 rpm. A radius
    // of 0 is skipped, as it would divide by zero.
    for (Wheel* wheel : state_->wheels)
        if (wheel->radius > 0) wheel->SetRpm(Dot(velocity_, Object().Forward()) / wheel->radius * (30 / kPi));
}

void Body::SetVelocity(Vec3 velocity) {
    // Setting the same velocity again does not wake the body.
    if (!IsFinite(velocity) || velocity == velocity_) return;
    velocity_ = velocity;
    WakeUp();
}

void Body::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFinite(angularVelocity) || angularVelocity == angularVelocity_) return;
    angularVelocity_ = angularVelocity;
    WakeUp();
}

Vec3 Body::LocalCenterOfMass() const {
    if (centerOfMass || !state_) return centerOfMass.value_or(Vec3());
    state_->simulation.ApplyChanges();
    return state_->CenterOfMass();
}

Vec3 Body::Inertia() const {
    // A sixth of the mass is the moment of a solid cube with sides of 1 m: 1200 kg gives 200 kg
    // m².
    if (!state_) return inertia.value_or(Vec3(mass / 6));
    state_->simulation.ApplyChanges();
    return state_->Inertia();
}

// Pushes shorter than 0.00001 are dropped before the wake-up, so a stream of near-zero forces does
// not keep a body awake.
bool Body::Accepts(Vec3 push) {
    if (!state_ || !state_->IsDynamic() || !IsFinite(push) || LengthSquared(push) < 1e-10f) return false;
    WakeUp();
    return true;
}

void Body::AddForce(Vec3 force, Push kind) {
    if (!Accepts(force)) return;
    // The mass is multiplied in so that one path serves the four kinds: a velocity change of 2 m/s
    // at 1000 kg becomes 2000 N s, and is divided back to 2 below.
    if (IgnoresMass(kind)) force *= state_->Mass();
    if (IsInstant(kind))
        velocity_ += force / state_->Mass();
    else
        state_->force += force;
}

void Body::AddForceAt(Vec3 force, Vec3 point, Push kind) {
    if (!Accepts(force)) return;
    if (IgnoresMass(kind)) force *= state_->Mass();
    // The mass is now in the force. Passing on the old kind would apply it a second time.
    kind = IsInstant(kind) ? Push::Impulse : Push::Force;
    AddForce(force, kind);
    AddTorque(Cross(point - WorldCenterOfMass(), force), kind);
}

void Body::AddTorque(Vec3 torque, Push kind) {
    if (!Accepts(torque)) return;
    const Quat rotation = Rotation();
    const Vec3 moments = Inertia();
    // The moments are about the object's axes, so the torque is turned into them, scaled axis by
    // axis and turned back.
    if (IgnoresMass(kind)) torque = rotation * (Inverse(rotation) * torque * moments);
    if (IsInstant(kind))
        angularVelocity_ += state_->SpinFrom(torque);
    else
        state_->torque += torque;
}

bool Body::IsAsleep() const { return state_ && state_->IsDynamic() && !state_->IsMoving(); }

void Body::Sleep() {
    if (!state_) return;
    state_->simulation.ApplyChanges();
    state_->Sleep();
}

void Body::WakeUp() {
    if (state_) state_->WakeUp();
}

void Body::OnEnable() {
    state_ = std::make_unique<BodyState>(*this);
    // Runs after the state is made, and in `OnDisable` after it is gone, so that the parts look
    // for their body in the new situation.
    ReassignParts();
}

void Body::OnDisable() {
    state_.reset();
    // A body that is enabled again starts from rest.
    velocity_ = angularVelocity_ = {};
    ReassignParts();
}

void Body::ReassignParts() {
    // Inactive objects are searched too, but a collider without a state has nothing to mark.
    for (Collider* collider : Object().GetAllInChildren<Collider>(Search::InactiveToo))
        if (collider->State()) collider->State()->MarkReshaped();
    for (Wheel* wheel : Object().GetAllInChildren<Wheel>(Search::InactiveToo)) wheel->FindBody();
}

void Body::OnMoved(const SceneObject& moved, Move what) {
    if (what == Move::Layer) return;
    // A new parent also counts as a pose write, so this goes on to the note below, which records
    // whether another object than the body's own was moved.
    if (what == Move::Parent) state_->CountDepth();
    state_->NoteWrite(&moved != &Object());
}
