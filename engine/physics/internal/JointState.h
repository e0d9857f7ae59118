#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/internal/Bullet.h"

class Simulation;

/// A running joint's place in the simulation. It reads the joint's settings anew in every step.
struct JointState {
    explicit JointState(Joint& joint);
    JointState(const JointState&) = delete;
    ~JointState();

    /// Follows a change of bodies or anchors, and decides whether the body simply rides along.
    void Connect();
    void Disconnect();
    void HandToSolver();

private:
    bool AllAre(JointMotion motion) const;
    void Link(BodyState& own, BodyState* other);
    void Unconstrain();
    void Constrain(RotateOrder order, bool withStandIn);
    RotateOrder BestOrder() const;
    void SetLimits();
    Pose OtherPose() const;

    Simulation& simulation_;
    Joint& joint_;
    BodyState *own_ = nullptr, *other_ = nullptr;
    Quat restRotation_;  ///< of this body, in the other's space
    Vec3 anchorAtRest_, restPosition_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    /// For the world, and for a body that must feel nothing: a kinematic twin that takes its place.
    std::unique_ptr<btRigidBody> standIn_;
    btEmptyShape nothing_;
};
