/*
 * Keeps a body's simulated, previous and shown poses in step with its scene object on one side and
 * a Bullet rigid body on the other. Writes to the object are only noted; `ApplyWrites` later works
 * them out against the shown pose. `HandToSolver` belongs before the solver's step and
 * `TakeFromSolver` after it, and `Show` then blends between the last two poses. Whatever changes
 * the simulated pose also moves the colliders. The role decides whether the solver holds the body
 * at all, and whether it moves it.
 */
#include "engine/physics/internal/BodyState.h"

#include "engine/core/Services.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/JointState.h"
#include "engine/physics/internal/Simulation.h"

namespace {

constexpr float kSleepSpeed = 0.03f, kSleepSpin = 0.03f;
constexpr float kTopSpeed = 1000;

// A millionth of a metre, so that rounding on the way through the hierarchy does not pass for a
// write.
bool Differ(Vec3 a, Vec3 b) { return LengthSquared(a - b) > 1e-12f; }
bool Differ(Quat a, Quat b) { return glm::dot(a - b, a - b) > 1e-12f; }

}  // namespace

BodyState::BodyState(Body& owner)
    : simulation(Service<Simulation>()),
      body(owner),
      native(0, nullptr, nullptr),
      pose(owner.Object().WorldPose()),
      previousPose(pose),
      shown_(pose) {
    native.setUserPointer(this);
    // `Accelerate` adds gravity itself, according to `useGravity`; Bullet's own would come on top.
    native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    native.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    simulation.bodies.push_back(this);
    CountDepth();
    MarkStale();
}

BodyState::~BodyState() {
    while (!joints.empty()) joints.back()->Disconnect();
    // Ends only when the list is empty, so `Withdraw` has to take the collider off it. The mark is
    // needed because a shape can depend on the body: a mesh is a hull on one and may be triangles
    // without.
    while (!colliders.empty()) {
        colliders.back()->MarkReshaped();
        colliders.back()->Withdraw();
    }
    if (role_ != Role::None) simulation.solver.removeRigidBody(&native);
    std::erase(simulation.bodies, this);
    // After the colliders, since `Detach` can put this body on the list again, and the list holds
    // plain pointers.
    std::erase(simulation.staleBodies, this);
}

Body* BodyState::BodyAbove(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (Body* body = object->Get<Body>(); body && body->State()) return body;
    return nullptr;
}

void BodyState::Attach(ColliderState& collider) {
    colliders.push_back(&collider);
    // A trigger follows the body but adds neither shape nor mass to it.
    if (collider.isTrigger) return;
    shapeStale_ = true;
    MarkStale();
}

void BodyState::Detach(ColliderState& collider) {
    std::erase(colliders, &collider);
    if (collider.isTrigger) return;
    shapeStale_ = true;
    MarkStale();
}

void BodyState::CountDepth() {
    depth = 0;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        depth += above->Get<Body>() ? 1 : 0;
    simulation.bodiesUnsorted = true;
}

void BodyState::MarkStale() {
    // The flag keeps the body on the list once, however many changes come before `RebuildShape`
    // clears it.
    if (!std::exchange(stale_, true)) simulation.staleBodies.push_back(this);
}

void BodyState::NoteWrite(bool byAncestor) {
    (byAncestor ? ancestorWritten_ : written_) = true;
    MarkStale();
}

void BodyState::ApplyWrites() {
    const bool written = std::exchange(written_, false), ancestorWritten = std::exchange(ancestorWritten_, false);
    if (!written && !ancestorWritten) return;
    const Pose now = Object().WorldPose();
    // Compared with the shown pose, not the simulated one, because the shown pose is what the
    // object was last given.
    const bool moved = Differ(now.position, shown_.position), turned = Differ(now.rotation, shown_.rotation);
    if (!moved && !turned) return;

    // What is shown lags behind the simulation, so whatever was not written must keep its lead.
    if (IsCarried()) {
        previousPose = pose = now;
    } else if (written || !IsDynamic()) {
        // A write to the object itself is absolute. Setting the previous pose too keeps `Show`
        // from blending in from the old place.
        if (moved) previousPose.position = pose.position = now.position;
        if (turned) previousPose.rotation = pose.rotation = now.rotation;
    } else {
        // An ancestor's move is relative: shown at x = 4.8 and simulated at 5, a body whose parent
        // moves by 10 is simulated at 15.
        const Pose change = now * Inverse(shown_);
        pose = change * pose;
        previousPose = change * previousPose;
    }
    shown_ = now;
    teleported_ = true;
    MoveColliders({});
    WakeUp();
}

void BodyState::Teleport(const Pose& to) {
    Object().SetPose(to);
    // Cleared after `SetPose`, so that a write noted during that call is not applied again.
    // Targets are dropped below, or the next step would pull the body away.
    written_ = ancestorWritten_ = false;
    previousPose = pose = shown_ = Object().WorldPose();
    targetPosition.reset();
    targetRotation.reset();
    teleported_ = true;
    MoveColliders({});
    WakeUp();
}

void BodyState::WakeUp() {
    if (!native.isActive() && role_ == Role::Dynamic) native.activate(true);
}

void BodyState::Sleep() {
    if (!IsDynamic()) return;
    // Comes before the sleeping state is forced, because a change of role sets the body active.
    // `HandToSolver` passes over sleeping bodies, so the pose must reach the solver here.
    UpdateRole();
    native.setCenterOfMassTransform(ToBullet(CenterPose()));
    simulation.solver.updateSingleAabb(&native);
    native.forceActivationState(ISLAND_SLEEPING);
    Velocity() = AngularVelocity() = force = torque = {};
}

void BodyState::RebuildShape() {
    stale_ = false;
    // A noted write also makes the body stale, but only a solid collider that comes or goes calls
    // for a new compound.
    if (!std::exchange(shapeStale_, false)) return;
    MeasureMass();
    compoundCenter_ = CenterOfMass();
    auto compound = std::make_unique<btCompoundShape>(false);
    // Bullet puts a rigid body's origin at its centre of mass, so children are stored relative to
    // that: with the centre at y = 0.5, a collider at y = 1 becomes a child at 0.5.
    for (ColliderState* collider : colliders)
        if (!collider->isTrigger)
            compound->addChildShape(ToBullet(Pose{-compoundCenter_, {}} * collider->poseInBody),
                                    &collider->shape->Native());
    // The new compound is set before the move below frees the old one, to which Bullet holds a
    // plain pointer.
    native.setCollisionShape(compound.get());
    compound_ = std::move(compound);
    if (role_ != Role::None) simulation.solver.ForgetContacts(native);
    WakeUp();
}

void BodyState::MeasureMass() {
    // Each collider counts as a solid block of its bounds.
    float volume = 0;
    Vec3 moment, secondMoment;
    for (const ColliderState* collider : colliders) {
        if (collider->isTrigger) continue;
        const Bounds block = Placed(collider->shape->LocalBounds(), collider->poseInBody);
        const Vec3 size = block.Size(), center = block.Center();
        const float share = size.x * size.y * size.z;
        volume += share;
        moment += share * center;
        // Taken about the body's origin, then moved to the centroid below. A block 2 m wide at x =
        // 3 has 9 + 4 / 12 per unit of volume; less the centroid's 9, that leaves 1/3.
        secondMoment += share * (center * center + size * size / 12.f);
    }
    centroid_ = volume > 0 ? moment / volume : Vec3();
    // The floor keeps flat shapes from having no inertia about an axis. Without any volume the
    // body turns like a cube of 1 m, with 1/12 + 1/12 = 1/6 per kg about each axis.
    const Vec3 spread = volume > 0 ? glm::max(secondMoment / volume - centroid_ * centroid_, 1e-5f) : Vec3(1.f / 12);
    inertiaPerKg_ = {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

void BodyState::Accelerate(float seconds) {
    if (IsDynamic() && role_ != Role::Dynamic) UpdateRole();
    if (IsMoving()) {
        const Vec3 gravity = body.useGravity ? Physics::kGravity : Vec3();
        // The clamp makes strong damping stop the body rather than reverse it: 80 over 0.02 s
        // would give a factor of -0.6.
        Velocity() *= Clamp01(1 - body.linearDamping * seconds);
        AngularVelocity() *= Clamp01(1 - body.angularDamping * seconds);
        velocityBefore = Velocity();
        angularVelocityBefore = AngularVelocity();
        Velocity() += (force / Mass() + gravity) * seconds;
        AngularVelocity() += SpinFrom(torque * seconds);
    }
    // Also for a body that is not moving, or its forces would pile up until it does.
    force = torque = {};
}

void BodyState::UpdateRole() {
    // Being carried outranks being kinematic. A mass of 0 below is how Bullet knows a body that
    // forces cannot move; mass and inertia are set even if the role stays, so that edits to them
    // arrive.
    const Role role = carrier ? Role::None : body.kinematic ? Role::Kinematic : Role::Dynamic;
    native.setMassProps(role == Role::Dynamic ? Mass() : 0, ToBullet(role == Role::Dynamic ? Inertia() : Vec3()));
    native.setCollisionFlags(role == Role::Dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    if (role == role_) return;

    // Out and in again, so that the solver files the body anew under its changed flags.
    if (role_ != Role::None) simulation.solver.removeRigidBody(&native);
    native.setWorldTransform(ToBullet(CenterPose()));
    native.forceActivationState(ACTIVE_TAG);
    native.setDeactivationTime(0);
    if (role != Role::None) simulation.solver.AddBody(native);
    role_ = role;
}

void BodyState::UpdateCenterOfMass() {
    const Vec3 center = CenterOfMass();
    if (Distance(center, compoundCenter_) < 1e-4f) return;
    // Children move against the centre and so stay put in the body: a centre raised by 0.2 lowers
    // each by 0.2. This needs the compound from `RebuildShape`.
    for (int i = 0; i < compound_->getNumChildShapes(); ++i)
        compound_->getChildTransform(i).getOrigin() += ToBullet(compoundCenter_ - center);
    compound_->recalculateLocalAabb();
    compoundCenter_ = center;
}

void BodyState::MoveToTarget(float seconds) {
    const Pose target{targetPosition.value_or(pose.position), targetRotation.value_or(pose.rotation)};
    if (body.kinematic && !IsCarried()) {
        btVector3 velocity, spin;
        // Worked out before the pose jumps to the target, so that what the body touches feels its
        // motion: 0.1 m in 0.02 s is 5 m/s. Without a target both poses agree and the velocity is
        // zero.
        btTransformUtil::calculateVelocity(ToBullet(CenterPose()), ToBullet(target * Pose{CenterOfMass(), {}}), seconds,
                                           velocity, spin);
        Velocity() = FromBullet(velocity);
        AngularVelocity() = FromBullet(spin);
    }
    if (!targetPosition && !targetRotation) return;
    targetPosition.reset();
    targetRotation.reset();
    pose = target;
    // `Show` leaves carried bodies alone, so the object is moved here.
    if (IsCarried()) Object().SetSimulatedPose(pose);
    teleported_ = true;
    MoveColliders({});
    WakeUp();
}

void BodyState::HandToSolver(float seconds) {
    // Saved before the target is applied, so that `Show` blends across that move as well.
    previousPose = pose;
    MoveToTarget(seconds);
    const bool teleported = std::exchange(teleported_, false);
    if (carrier && role_ == Role::None) return;
    // A target has already woken the body by now, so only one that is truly at rest stops here.
    if (IsDynamic() && role_ == Role::Dynamic && !native.isActive()) return;

    UpdateCenterOfMass();
    UpdateRole();
    // One bad component clears both velocities, before it can spread to other bodies through the
    // solver.
    if (!IsFinite(Velocity()) || !IsFinite(AngularVelocity())) Velocity() = AngularVelocity() = {};
    Velocity() = ClampLength(Velocity(), kTopSpeed);
    if (IsDynamic()) AngularVelocity() = ClampLength(AngularVelocity(), body.maxAngularSpeed);
    velocityBefore = Velocity();
    angularVelocityBefore = AngularVelocity();

    native.setLinearVelocity(ToBullet(Velocity()));
    native.setAngularVelocity(ToBullet(AngularVelocity()));
    native.setCenterOfMassTransform(ToBullet(CenterPose()));
    if (role_ != Role::Kinematic) return;
    // A kinematic body wakes what it touches, so it counts as awake only while it moves.
    native.forceActivationState(teleported ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (teleported) simulation.solver.updateSingleAabb(&native);
}

void BodyState::TakeFromSolver() {
    if (role_ != Role::Dynamic) return;
    if (!native.isActive()) {
        Velocity() = AngularVelocity() = {};
        return;
    }
    Velocity() = FromBullet(native.getLinearVelocity());
    AngularVelocity() = FromBullet(native.getAngularVelocity());
    // By the change, so that rounding in the offset of the centre of mass cannot add up to a drift.
    const Pose center = FromBullet(native.getWorldTransform());
    const Vec3 offset = CenterOfMass();
    // The origin moves with the centre and also swings about it. If the centre lies 1 m above the
    // origin and the body turns upside down around it, the origin goes up by 2 m.
    const Vec3 motion = (center.position - CenterPose().position) + (pose.rotation * offset - center.rotation * offset);
    pose = {pose.position + motion, center.rotation};
    MoveColliders(motion);
}

void BodyState::Shift(Vec3 offset) {
    // The previous pose stays, so `Show` blends the shift in.
    pose.position += offset;
    MoveColliders({});
    WakeUp();
}

void BodyState::FollowHierarchy() {
    const Pose now = Object().WorldPose();
    if (now != pose) {
        const Vec3 motion = now.position - pose.position;
        pose = now;
        teleported_ = true;
        // A jump of 50 m is passed on as a motion of 2 m; the pose itself takes the whole jump.
        MoveColliders(ClampLength(motion, 2.f));
    }
    shown_ = now;
    const Body* leader = carrier ? &carrier->body : BodyAbove(Object().Parent());
    // The leader's velocity at this body's centre, which includes the part from the leader's
    // turning.
    Velocity() = leader ? leader->VelocityAt(CenterPose().position) : Vec3();
    AngularVelocity() = leader ? leader->AngularVelocity() : Vec3();
}

void BodyState::MoveColliders(Vec3 motion) {
    for (ColliderState* collider : colliders) collider->FollowBody(motion);
}

void BodyState::Show(float blend) {
    if (IsCarried()) return;
    const bool blends = blend < 1 && body.interpolate && previousPose != pose;
    const Pose wanted = blends ? Pose{Lerp(previousPose.position, pose.position, blend),
                                      Lerp(previousPose.rotation, pose.rotation, blend)}
                               : pose;
    // Only a body with none above it may skip this: showing an upper body moves the objects below
    // it, even if their own wanted pose is unchanged.
    if (depth == 0 && wanted.position == shown_.position && !Differ(wanted.rotation, shown_.rotation)) return;
    ShowAt(wanted);
}

void BodyState::ShowAt(const Pose& shown) {
    // Pending writes are measured against `shown_`, so they must be taken in before it is
    // replaced.
    ApplyWrites();
    Object().SetSimulatedPose(shown);
    // Read back rather than copied, so that rounding in the hierarchy does not look like a write
    // next time.
    shown_ = Object().WorldPose();
}
