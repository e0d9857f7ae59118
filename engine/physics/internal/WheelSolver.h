#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/internal/Nearby.h"

struct BodyState;
class Wheel;

/// Works out what the wheels of one body do to it in one step.
///
/// The ground is found once. The step is then cut into sub-steps, in which the geometry stands still while the
/// velocities of body and wheels change. A tyre is far too stiff for explicit forces, so each sub-step takes the slope
/// of the friction curve at the present slip and solves for the sliding that is left at its end: such an impulse can
/// shrink the sliding but never reverse it. Near standstill the slope is endless, which is static friction.
class WheelSolver {
public:
    void WakeIfDriven(BodyState& body) const;
    /// After `BodyState::Accelerate`, whose change of velocity is spread over the sub-steps.
    void Solve(BodyState& body, float seconds);

private:
    /// One direction in which the ground pushes the body.
    struct Row {
        Vec3 direction;
        Vec3 lever;       ///< the torque of a unit force
        Vec3 spinChange;  ///< from a unit impulse
        float mobility;   ///< the change of speed along the row from a unit impulse
        float groundSpeed;
        float impulse;  ///< of the running sub-step
        float total;
    };
    struct Patch {
        Wheel* wheel;
        Row normal, stop, sideways, forward;
        float springForce;
        float damper;       ///< along the normal
        float allowedSink;  ///< the speed of compression that just reaches the bump stop; negative when past it
        BodyState* ground;
    };

    void ShareMass(BodyState& body);
    void FindGround(BodyState& body, Wheel& wheel, const Pose& mount, float seconds);
    Row MakeRow(const BodyState& body, Vec3 direction, Vec3 point, Vec3 groundVelocity, float impulse) const;
    int SubSteps(const BodyState& body) const;

    float Speed(const Row& row) const;
    void Push(const Row& row, float impulse);
    void SetImpulse(Row& row, float impulse);
    void SubStep();
    void Suspend(Patch& patch);
    void Grip(Patch& patch);
    float Roll(Wheel& wheel, float speed, float mobility, float grip, float limit) const;
    void Record(const BodyState& body, Patch& patch, float seconds) const;

    std::vector<Pose> mounts_;  ///< in the body's space, then in the world
    NearbyColliders nearby_;    ///< what the wheels of the body in hand may stand on
    std::vector<Patch> patches_;
    Vec3 velocity_, spin_;
    float inverseMass_ = 0, subStep_ = 0;
};
