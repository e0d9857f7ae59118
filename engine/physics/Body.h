#pragma once

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"

struct BodyState;

/// How a push is meant.
enum class Push {
    Force,           ///< N (or N m), through the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< N s, at once
    VelocityChange,  ///< the same, whatever the mass
};

/// A rigid body. Its shape is that of the solid colliders on and below its object, down to the next body.
///
/// Writing the object's pose teleports the body and leaves its velocity alone. During physics steps the object shows
/// the simulated pose; during frames, with `interpolate`, a blend of the last two.
class Body : public Component {
    COMPONENT(Body, Component)
public:
    static constexpr int kOrder = kEngineOrder - 2;

    Body();
    ~Body() override;

    float mass = 1;                ///< kg
    float linearDamping = 0;       ///< share of the velocity lost per second
    float angularDamping = 0.05f;  ///< likewise
    float maxAngularSpeed = 7;     ///< rad/s
    bool useGravity = true;
    bool kinematic = false;  ///< moved only by its pose, and by `MoveTo` and `TurnTo`
    bool interpolate = true;
    std::optional<Vec3> centerOfMass;  ///< along the object's axes, unscaled; else the middle of the colliders
    std::optional<Vec3> inertia;       ///< kg m² about the object's axes; else that of the colliders

    /// The simulated pose, which during a frame is a little ahead of the object's.
    Pose SimulatedPose() const;
    Vec3 Position() const { return SimulatedPose().position; }
    Quat Rotation() const { return SimulatedPose().rotation; }
    /// These glide there in the next step; a kinematic body pushes what is in its way.
    void MoveTo(Vec3 position);
    void TurnTo(Quat rotation);
    /// Teleports the body and sends it off at that velocity, without spin and with its wheels rolling to match.
    void Launch(const Pose& pose, Vec3 velocity);

    Vec3 Velocity() const { return velocity_; }                ///< of the centre of mass, m/s
    Vec3 AngularVelocity() const { return angularVelocity_; }  ///< rad/s
    Vec3 VelocityAt(Vec3 point) const { return velocity_ + Cross(angularVelocity_, point - WorldCenterOfMass()); }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);

    /// The values in force, whether set or worked out.
    Vec3 LocalCenterOfMass() const;
    Vec3 WorldCenterOfMass() const { return SimulatedPose().ToWorld(LocalCenterOfMass()); }
    Vec3 Inertia() const;

    /// Pushes that are not finite, and pushes on a kinematic or inactive body, do nothing.
    void AddForce(Vec3 force, Push kind = Push::Force);
    void AddForceAt(Vec3 force, Vec3 point, Push kind = Push::Force);
    void AddTorque(Vec3 torque, Push kind = Push::Force);
    void AddLocalForce(Vec3 force, Push kind = Push::Force) { AddForce(Rotation() * force, kind); }
    void AddLocalTorque(Vec3 torque, Push kind = Push::Force) { AddTorque(Rotation() * torque, kind); }

    /// A body that has been at rest for a while sleeps until something disturbs it.
    bool IsAsleep() const;
    void Sleep();
    void WakeUp();

    void OnFieldsWritten() override { WakeUp(); }
    FIELDS(mass, linearDamping, angularDamping, maxAngularSpeed, useGravity, kinematic, interpolate, centerOfMass,
           inertia, velocity_, angularVelocity_)

    /// Internal to the physics folder; null while the body is not running.
    BodyState* State() const { return state_.get(); }

private:
    friend struct BodyState;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved, Move what) override;
    void ReassignParts();
    bool Accepts(Vec3 push);

    Vec3 velocity_, angularVelocity_;
    std::unique_ptr<BodyState> state_;
};
