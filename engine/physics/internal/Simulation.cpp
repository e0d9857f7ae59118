#include "engine/physics/internal/Simulation.h"

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/JointState.h"

namespace {

/// The solver copes with a body that has come this far into another in one step, m.
constexpr float kSafeDepth = 0.1f;
/// A deeper one is put back to this, so that the next step finds the contact.
constexpr float kRestoredDepth = 0.02f;

Vec3 MotionOf(const BodyState* body) { return body ? body->pose.position - body->previousPose.position : Vec3(); }

}  // namespace

void Simulation::ApplyPendingChanges() {
    for (size_t i = 0; i < staleBodies.size(); ++i) staleBodies[i]->ApplyWrites();
    for (size_t i = 0; i < staleColliders.size(); ++i) staleColliders[i]->Refresh();
    for (BodyState* body : staleBodies) body->RebuildShape();
    staleColliders.clear();
    staleBodies.clear();
    fixed.Balance();
}

void Simulation::WakeAround(const Bounds& bounds) const {
    constexpr float kWheelReach = 1;  // a car's colliders do not touch what it stands on
    moving.VisitInside({bounds.min - kWheelReach, bounds.max + kWheelReach},
                       [](ColliderState& near) { near.body->WakeUp(); });
}

void Simulation::OnStep(float seconds) {
    ApplyChanges();
    for (JointState* joint : joints) joint->Connect();
    for (BodyState* body : bodies) {
        wheels_.WakeIfDriven(*body);
        body->Accelerate(seconds);
        wheels_.Solve(*body, seconds);
    }
    for (BodyState* body : bodies) body->HandToSolver(seconds);
    for (JointState* joint : joints) joint->HandToSolver();

    solver.Step(seconds);

    for (BodyState* body : bodies) body->TakeFromSolver();
    for (BodyState* body : bodies) PreventTunnelling(*body);
    ShowBodies(1);
    for (BodyState* body : bodies)
        if (body->IsCarried()) body->FollowHierarchy();

    contacts_.Gather(solver, seconds);
    triggers.Gather(*this);
    contacts_.Send();
    triggers.Send();
}

void Simulation::OnStepsDone() { ShowBodies(Clock::StepBlend()); }

void Simulation::ShowBodies(float blend) {
    for (BodyState* body : staleBodies) body->ApplyWrites();
    if (std::exchange(bodiesUnsorted, false)) std::ranges::stable_sort(bodies, {}, &BodyState::depth);
    for (BodyState* body : bodies) body->Show(blend);
}

// Bullet looks for contacts only where bodies are at the start of a step. So the path of each fast body is swept
// afterwards, and one that has gone deep into something, or through it, is put back along the normal with its velocity
// untouched: the impact is then an ordinary contact of the next step.
void Simulation::PreventTunnelling(BodyState& body) const {
    if (!body.IsMoving() || LengthSquared(MotionOf(&body)) < Square(kSafeDepth)) return;

    float deepest = kSafeDepth;
    Vec3 wayBack;
    BodyState* struck = nullptr;
    for (const ColliderState* own : body.colliders) {
        if (own->isTrigger) continue;
        Bounds path = own->bounds;
        path.Include({own->bounds.min - MotionOf(&body), own->bounds.max - MotionOf(&body)});

        const auto sweep = [&](const ColliderState& other) {
            if (other.body == &body || other.isTrigger || !path.Intersects(other.bounds) || !own->MayTouch(other))
                return;
            if (other.body && (other.body->carrier || !body.native.checkCollideWith(&other.body->native))) return;
            const Vec3 motion = MotionOf(&body) - MotionOf(other.body);
            if (LengthSquared(motion) < Square(kSafeDepth)) return;

            const PlacedShape start{*own->shape, {own->pose.position - motion, own->pose.rotation}};
            Sweep(start, motion, other.Placed(), [&](const SweepHit& hit) {
                const Vec3 normal = other.Placed().SurfaceNormal(hit.point, hit.normal, hit.triangle);
                const float depth = (1 - hit.fraction) * -Dot(motion, normal);
                if (hit.fraction <= 0 || depth <= deepest) return;
                deepest = depth;
                wayBack = normal * (depth - kRestoredDepth);
                struck = other.body;
            });
        };
        fixed.VisitInside(path, sweep);
        moving.VisitInside(path, sweep);
    }
    if (wayBack == Vec3()) return;

    const bool gives = struck && struck->IsDynamic();
    const float ownShare = gives ? struck->Mass() / (struck->Mass() + body.Mass()) : 1;
    body.Shift(wayBack * ownShare);
    if (gives) struck->Shift(wayBack * (ownShare - 1));
}
