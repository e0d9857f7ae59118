#pragma once

#include <vector>

#include "engine/physics/internal/BoundsTree.h"
#include "engine/physics/internal/Reports.h"
#include "engine/physics/internal/Solver.h"
#include "engine/physics/internal/WheelSolver.h"
#include "engine/scene/System.h"

struct BodyState;
struct JointState;

/// The physics world, and the order of things within a step.
class Simulation : public System {
public:
    Simulation() : System(Rank::Physics) {}

    /// Brings the simulation up to date with what was written to objects and components. Cheap when nothing was.
    void ApplyChanges() {
        if (!staleBodies.empty() || !staleColliders.empty()) ApplyPendingChanges();
    }
    void WakeAround(const Bounds& bounds) const;
    int NextSerial() { return ++lastSerial_; }

    Solver solver;
    BoundsTree fixed, moving;  ///< colliders without and with a body
    TriggerReports triggers;
    std::vector<BodyState*> bodies;  ///< each after those above it, unless `bodiesUnsorted`
    std::vector<JointState*> joints;
    std::vector<BodyState*> staleBodies;
    std::vector<ColliderState*> staleColliders;
    bool bodiesUnsorted = false;

private:
    void OnStepsBegin() override { ShowBodies(1); }
    void OnStep(float seconds) override;
    void OnStepsDone() override;

    void ApplyPendingChanges();
    void ShowBodies(float blend);
    void PreventTunnelling(BodyState& body) const;

    ContactReports contacts_;
    WheelSolver wheels_;
    int lastSerial_ = 0;
};
