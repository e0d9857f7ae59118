#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/internal/Bullet.h"

struct ColliderState;
struct JointState;
class Simulation;
class Wheel;

/// A running body's place in the simulation. Pose and velocity are ours; Bullet borrows them for each solver step.
struct BodyState {
    explicit BodyState(Body& body);
    BodyState(const BodyState&) = delete;
    ~BodyState();

    /// The nearest running body at or above `object`.
    static Body* BodyAbove(const SceneObject* object);

    SceneObject& Object() const { return body.Object(); }
    bool IsDynamic() const { return !body.kinematic && !carrier; }
    bool IsMoving() const { return IsDynamic() && native.isActive(); }
    /// Its pose comes from the objects above it.
    bool IsCarried() const { return carrier || (body.kinematic && depth > 0); }
    float Mass() const { return std::max(body.mass, 1e-4f); }
    Vec3 CenterOfMass() const { return body.centerOfMass.value_or(centroid_); }
    Vec3 Inertia() const { return glm::max(body.inertia.value_or(inertiaPerKg_ * Mass()), 1e-6f); }
    /// The change of spin from an angular impulse.
    Vec3 SpinFrom(Vec3 impulse) const { return pose.rotation * ((Inverse(pose.rotation) * impulse) / Inertia()); }
    Vec3& Velocity() { return body.velocity_; }
    Vec3& AngularVelocity() { return body.angularVelocity_; }

    void Attach(ColliderState& collider);
    void Detach(ColliderState& collider);
    void CountDepth();
    void NoteWrite(bool byAncestor);
    void ApplyWrites();
    void RebuildShape();
    void Teleport(const Pose& to);
    void WakeUp();
    void Sleep();

    // One step, in this order.
    void Accelerate(float seconds);
    void HandToSolver(float seconds);
    void TakeFromSolver();
    void Shift(Vec3 offset);
    void FollowHierarchy();

    /// Writes the object's pose, that far from the previous step's to the last one's.
    void Show(float blend);
    void ShowAt(const Pose& shown);

    Simulation& simulation;
    Body& body;
    btRigidBody native;
    Pose pose, previousPose;
    Vec3 force, torque;
    Vec3 velocityBefore, angularVelocityBefore;  ///< before the forces, and later before the solver
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    std::vector<ColliderState*> colliders;
    std::vector<Wheel*> wheels;
    std::vector<JointState*> joints;
    BodyState* carrier = nullptr;  ///< what it rides on, by a locked one-way joint
    int depth = 0;                 ///< bodies above it

private:
    enum class Role { None, Dynamic, Kinematic };

    void MarkStale();
    void MeasureMass();
    void UpdateRole();
    void UpdateCenterOfMass();
    void MoveToTarget(float seconds);
    void MoveColliders(Vec3 motion);
    Pose CenterPose() const { return {pose.ToWorld(CenterOfMass()), pose.rotation}; }

    std::unique_ptr<btCompoundShape> compound_;
    Vec3 compoundCenter_;  ///< the centre of mass that the compound is built around
    Vec3 centroid_, inertiaPerKg_{1.f / 6};
    Pose shown_;  ///< the object's pose as this last wrote or read it
    Role role_ = Role::None;
    bool stale_ = false, shapeStale_ = true, written_ = false, ancestorWritten_ = false, teleported_ = true;
};
