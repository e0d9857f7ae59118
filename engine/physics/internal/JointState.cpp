/*
 * Turns joints into Bullet constraints with six axes, three linear and three angular. `Connect`
 * finds the two bodies and links them, which records their rest pose; `HandToSolver` then makes
 * the constraint when one is needed and renews its frames and limits at each call. A body that
 * merely rides on another gets a carrier instead of a constraint. `own_` is set exactly while the
 * joint is linked, and a constraint exists only during that time, so `Disconnect` undoes both.
 */
#include "engine/physics/internal/JointState.h"

#include "engine/core/Services.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Simulation.h"

namespace {

BodyState* StateOf(const Body* body) { return body ? body->State() : nullptr; }

/// Bullet's limits: equal ends lock an axis, crossed ends free it.
std::pair<float, float> Range(JointMotion motion, float low, float high) {
    if (motion == JointMotion::Free) return {1, -1};
    if (motion == JointMotion::Locked) return {0, 0};
    // Ends given the wrong way round are sorted, because crossed ends would free the axis: 30 and
    // -10 become -10 to 30.
    return {std::min(low, high), std::max(low, high)};
}

}  // namespace

JointState::JointState(Joint& joint) : simulation_(Service<Simulation>()), joint_(joint) {
    simulation_.joints.push_back(this);
}

JointState::~JointState() {
    Disconnect();
    std::erase(simulation_.joints, this);
}

bool JointState::AllAre(JointMotion motion) const {
    return std::ranges::count(joint_.linearMotion, motion) + std::ranges::count(joint_.angularMotion, motion) == 6;
}

// With no other body the identity pose makes the world the other's space, so the rest pose needs
// no special case.
Pose JointState::OtherPose() const { return other_ ? other_->pose : Pose(); }

void JointState::Connect() {
    BodyState *own = StateOf(joint_.Object().Get<Body>()), *other = StateOf(joint_.connectedBody);
    // A joint to a body that is switched off, or to its own, holds nothing.
    if (!own || own == other || (joint_.connectedBody && !other)) return Disconnect();
    // The rest pose is measured only on linking. Calling this again with the same bodies and
    // anchor keeps it, even if the bodies have moved since.
    if (own != own_ || other != other_ || joint_.anchor != anchorAtRest_) Link(*own, other);

    const bool rides = other && joint_.connectedMassScale == 0 && AllAre(JointMotion::Locked) &&
                       own->Object().IsUnder(other->Object());
    // A carrier makes the body count as not dynamic, so `HandToSolver` will not constrain it
    // either.
    own->carrier = rides ? other : nullptr;
    if (rides || AllAre(JointMotion::Free)) Unconstrain();
}

void JointState::Link(BodyState& own, BodyState* other) {
    Disconnect();
    own_ = &own;
    other_ = other;
    own.joints.push_back(this);
    if (other) {
        other->joints.push_back(this);
        own.native.setIgnoreCollisionCheck(&other->native, true);
        other->native.setIgnoreCollisionCheck(&own.native, true);
        // Ignoring the pair does not remove contacts that were found earlier.
        if (own.native.isInWorld()) simulation_.solver.ForgetContacts(own.native);
    }
    anchorAtRest_ = joint_.anchor;
    // The own rotation as the other body sees it: with the other turned 30 degrees about an axis
    // and this one 90 about the same axis, it is 60.
    restRotation_ = Inverse(OtherPose().rotation) * own.pose.rotation;
    restPosition_ = OtherPose().ToLocal(own.pose.ToWorld(joint_.anchor * own.Object().Scale()));
}

void JointState::Disconnect() {
    if (!own_) return;
    // Goes first, while `own_` is still there to be woken and both bodies are still known.
    Unconstrain();
    own_->carrier = nullptr;
    std::erase(own_->joints, this);
    if (other_) {
        std::erase(other_->joints, this);
        own_->native.setIgnoreCollisionCheck(&other_->native, false);
        other_->native.setIgnoreCollisionCheck(&own_->native, false);
    }
    own_ = other_ = nullptr;
}

void JointState::Unconstrain() {
    if (!constraint_) return;
    simulation_.solver.removeConstraint(std::exchange(constraint_, nullptr).get());
    if (standIn_) simulation_.solver.removeCollisionObject(std::exchange(standIn_, nullptr).get());
    own_->WakeUp();
}

void JointState::HandToSolver() {
    if (!own_ || !own_->IsDynamic() || AllAre(JointMotion::Free)) return Unconstrain();
    const bool needsStandIn = !other_ || !other_->IsDynamic() || joint_.connectedMassScale == 0;
    const RotateOrder order = BestOrder();
    if (!constraint_ || needsStandIn != bool(standIn_) || order != constraint_->getRotationOrder()) {
        Unconstrain();
        Constrain(order, needsStandIn);
    }

    const Vec3 otherCenter = other_ ? other_->CenterOfMass() : Vec3();
    // The twin sits at the other body's centre of mass and copies its velocities, so the solver
    // sees it move without ever pushing back on the real body. For the world it stays at the
    // origin.
    if (standIn_ && other_) {
        standIn_->setWorldTransform(ToBullet(other_->pose * Pose{otherCenter, {}}));
        standIn_->setLinearVelocity(ToBullet(other_->Velocity()));
        standIn_->setAngularVelocity(ToBullet(other_->AngularVelocity()));
        if (other_->Velocity() != Vec3()) own_->WakeUp();
    }

    const Quat axes = LookAlong(Cross(joint_.axis, joint_.secondaryAxis == Vec3() ? kUp : joint_.secondaryAxis),
                                joint_.secondaryAxis);
    const Vec3 otherScale = other_ ? other_->Object().Scale() : Vec3(1);
    const Vec3 otherAnchor = joint_.connectedAnchor ? *joint_.connectedAnchor * otherScale : restPosition_;
    // Bullet measures frames from the centre of mass: an anchor at height 1 with scale 2 and a
    // centre at 0.5 gives 1.5. With `restAligned` the angles are zero when both bodies have the
    // same rotation; otherwise they are zero in the pose recorded by `Link`.
    constraint_->setFrames(ToBullet(Pose{otherAnchor - otherCenter, joint_.restAligned ? axes : restRotation_ * axes}),
                           ToBullet(Pose{joint_.anchor * own_->Object().Scale() - own_->CenterOfMass(), axes}));
    SetLimits();
}

void JointState::Constrain(RotateOrder order, bool withStandIn) {
    if (withStandIn) {
        standIn_ = std::make_unique<btRigidBody>(0, nullptr, &nothing_);
        standIn_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        standIn_->forceActivationState(ISLAND_SLEEPING);
        // Group and mask 0 keep it out of all collisions; it is there only for the constraint to
        // hold on to.
        simulation_.solver.addCollisionObject(standIn_.get(), 0, 0);
    }
    const btTransform& unset = btTransform::getIdentity();
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(standIn_ ? *standIn_ : other_->native, own_->native,
                                                                   unset, unset, order);
    simulation_.solver.addConstraint(constraint_.get());
    own_->WakeUp();
}

/// The middle one of three Euler angles cannot pass 90 degrees, so that place goes to the axis that turns least.
RotateOrder JointState::BestOrder() const {
    std::array<float, 3> reach{};
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = Range(joint_.angularMotion[axis], joint_.lowAngle[axis], joint_.highAngle[axis]);
        // The furthest turn either way: -20 to 70 gives 70, a locked axis 0. With x at 30, y free
        // and z locked, z goes in the middle, which is RO_XZY. On a tie the first axis wins.
        reach[axis] = low > high ? 360 : std::max(-low, high);
    }
    constexpr RotateOrder kWithMiddle[] = {RO_ZXY, RO_XYZ, RO_XZY};
    return kWithMiddle[std::ranges::min_element(reach) - reach.begin()];
}

void JointState::SetLimits() {
    for (int axis = 0; axis < 3; ++axis) {
        const auto [near, far] = Range(joint_.linearMotion[axis], -joint_.linearLimit, joint_.linearLimit);
        constraint_->setLimit(axis, near, far);
        // Bullet measures these angles the other way round.
        const auto [low, high] =
            Range(joint_.angularMotion[axis], -joint_.highAngle[axis] * kDegToRad, -joint_.lowAngle[axis] * kDegToRad);
        // Negating also swaps the ends, so -20 to 70 degrees is handed over as -70 to 20, in
        // radians. Indices 3 to 5 are the angular axes.
        constraint_->setLimit(3 + axis, low, high);
    }
}
