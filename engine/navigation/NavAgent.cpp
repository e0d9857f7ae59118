/*
 * Turns two moving ends into a short list of corners, working only when they are read. The setters
 * store an end and raise `stale_`; `Corners` swaps in the current mesh, and `Plan` snaps the ends
 * to it, updates the route and thins out its line.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavCorners.h"
#include "engine/navigation/NavGround.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kReach = 250;  // m; an end further than this from the mesh leaves the path as it is

}  // namespace

void NavAgent::SetPosition(Vec3 position) {
    // Setting the same point again leaves `stale_` alone, so a call in each step costs no plan.
    if (IsFinite(position)) stale_ |= std::exchange(position_, position) != position;
}

void NavAgent::SetDestination(Vec3 destination) {
    if (IsFinite(destination)) stale_ |= std::exchange(destination_, destination) != destination;
}

const std::vector<Vec3>& NavAgent::Corners() {
    if (Shared<NavMesh> mesh = NavGround::CurrentMesh(); mesh != mesh_) {
        mesh_ = std::move(mesh);
        route_.Clear();
        corners_.clear();
        stale_ = true;
    }
    // The flag is consumed only when a plan can run, so it survives a missing mesh or destination.
    // Without a set position each read plans anew, since the object may have moved unnoticed.
    if (mesh_ && destination_ && (std::exchange(stale_, false) || !position_)) Plan();
    return corners_;
}

void NavAgent::Plan() {
    const Vec3 position = position_.value_or(Object().Position());
    const auto from = mesh_->Nearest(position, kReach), to = mesh_->Nearest(*destination_, kReach);
    if (from && to) {
        route_.Update(*mesh_, *from, *to);
        corners_ = route_.Line();
    }
    if (corners_.empty()) return;
    // The line starts below the true position, not at its snapped point; only the height is the
    // mesh's.
    corners_.front() = {position.x, corners_.front().y, position.z};
    // Clearance 2 and radius 1.2 leave 0.8 m of slack; a radius above the clearance leaves none.
    KeepTrueBends(*mesh_, std::max(0.f, mesh_->Clearance() - radius), corners_);
}
