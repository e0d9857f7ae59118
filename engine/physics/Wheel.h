#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"

/// A tyre's grip, as a share of its load, over its slip.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< scales the whole curve

    /// Rises steeply to the extremum, eases to the asymptote, then holds. The sign of `slip` does not matter.
    float Evaluate(float slip) const;
    float Peak() const { return std::max(0.f, std::max(extremumValue, asymptoteValue) * stiffness); }

    FIELDS(extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)
};

/// Where a wheel last touched the ground. All zero before the first touch.
struct GroundHit {
    Vec3 point;
    Vec3 normal;
    Vec3 forward;   ///< the way the steered wheel rolls, along the ground
    Vec3 sideways;  ///< to its right
    Ref<Collider> collider;
    Shared<SurfaceMaterial> material;
    float load = 0;          ///< N
    float forwardSlip = 0;   ///< positive in forward wheelspin, -1 when locked
    float sidewaysSlip = 0;  ///< rad, positive when the contact moves to the wheel's right

    FIELDS(point, normal, forward, sideways, collider, material, load, forwardSlip, sidewaysSlip)
};

/// A sprung wheel of the nearest body above it. The object's origin is the top of the hub's travel. It finds the ground
/// with a ray, on the layers that its own collides with. Every setting may change while driving, and persists.
class Wheel : public Component {
    COMPONENT(Wheel, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    float radius = 0.35f;             ///< m
    float mass = 20;                  ///< kg; gives the wheel its inertia and adds nothing to the body
    float dampingRate = 0.25f;        ///< N m per rad/s
    float suspensionDistance = 0.3f;  ///< m
    float spring = 35000;             ///< N/m
    float damper = 4500;              ///< N s/m
    float targetPosition = 0.5f;      ///< where it rests: 0 fully extended .. 1 fully compressed
    float forceHeight = 0;            ///< how far above the ground the forces act on the body, m; higher rolls less
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

    float motorTorque = 0;  ///< N m
    float brakeTorque = 0;  ///< N m
    float steerAngle = 0;   ///< degrees, positive to the right

    /// Each physics step is cut into this many; a body uses the most that any of its wheels asks for.
    float subStepSpeed = 5;  ///< m/s
    int subStepsBelow = 4, subStepsAbove = 4;

    float Rpm() const { return spin_ * (30 / kPi); }
    void SetRpm(float rpm) { spin_ = rpm * (kPi / 30); }
    bool IsGrounded() const { return grounded_; }
    /// In the air it keeps its last value.
    const GroundHit& Hit() const { return hit_; }
    /// 0 fully compressed .. 1 fully extended.
    float Extension() const { return extension_; }
    /// The hub as it is to be drawn: sprung, steered and turned.
    Pose HubPose() const;
    Bounds WorldBounds() const;

    FIELDS(radius, mass, dampingRate, suspensionDistance, spring, damper, targetPosition, forceHeight, forwardFriction,
           sidewaysFriction, motorTorque, brakeTorque, steerAngle, subStepSpeed, subStepsBelow, subStepsAbove, spin_,
           grounded_, extension_, sprungMass_, hit_)

private:
    friend class Body;
    friend class WheelSolver;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved, Move what) override;
    void FindBody();
    void MoveToBody(Body* body);

    float spin_ = 0;   ///< rad/s
    float angle_ = 0;  ///< rad
    bool grounded_ = false;
    float extension_ = 0.5f, previousExtension_ = 0.5f;
    float sprungMass_ = 0;
    GroundHit hit_;

    Ref<Body> body_;
    Vec3 lastNormal_;    ///< as the ray found it
    Vec3 lastForce_;     ///< sideways, bump stop, forward: where the solver starts from
    Vec4 lastSettings_;  ///< those whose change must wake the body
};
