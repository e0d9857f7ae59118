/*
 * Keeps a corridor of polygons between two moving ends and pulls a line through it. `Update` first
 * tries to trim the old corridor; only if that fails does `Replan` search, weighing the new way
 * against the old one patched at both ends. `line_` doubles as scratch space for measuring, so it
 * is final only after the last step of `Update`.
 */
#include "engine/navigation/NavRoute.h"

namespace {

// A grid of streets has many ways of nearly one length. A driver who switched between them would turn nowhere.
constexpr float kWorthSwitching = 0.95f;

// Cuts from each polygon's first visit to its last: A B C B D becomes A B D. A polygon visited
// once erases an empty range.
void RemoveLoops(NavMesh::Corridor& corridor) {
    for (auto at = corridor.begin(); at != corridor.end(); ++at) {
        const auto afterLastVisit = std::find(corridor.rbegin(), corridor.rend(), *at).base();
        corridor.erase(at + 1, afterLastVisit);
    }
}

}  // namespace

void NavRoute::Update(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to) {
    if (!Trim(from.polygon, to.polygon)) Replan(mesh, from, to);
    // Set only now, because `Trim` and `Replan` compare the old corridor with the old goal, while
    // `IsPartial` below needs the new one.
    goal_ = to.polygon;
    mesh.PullTight(corridor_, from.point, IsPartial() ? mesh.NearestOn(corridor_.back(), to.point) : to.point, line_);
}

bool NavRoute::Trim(NavMesh::Polygon from, NavMesh::Polygon to) {
    const auto start = std::ranges::find(corridor_, from);
    if (start == corridor_.end()) return false;
    corridor_.erase(corridor_.begin(), start);
    const auto end = std::ranges::find(corridor_, to);
    // An unreachable goal is never in the corridor. While it stays the same polygon, the partial
    // way remains good and no search is repeated.
    if (end == corridor_.end()) return to == goal_;
    corridor_.erase(end + 1, corridor_.end());
    return true;
}

void NavRoute::Replan(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to) {
    ++searchCount_;
    // Patching comes first: it reads the old corridor and the old line, which the steps below
    // overwrite.
    const bool hasOldWay = !corridor_.empty() && !IsPartial() && Patch(mesh, from, to);
    corridor_.clear();
    mesh.Search(from, to, corridor_);
    // If the patched way is 1000 m long, a new one of 960 m is turned down and one of 940 m is
    // taken.
    if (hasOldWay && LengthOf(mesh, corridor_, from.point, to.point) >
                         LengthOf(mesh, patched_, from.point, to.point) * kWorthSwitching)
        corridor_.swap(patched_);
}

bool NavRoute::Patch(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to) {
    patched_.clear();
    mesh.Search(from, {corridor_.front(), line_.front()}, patched_);
    if (patched_.back() != corridor_.front()) return false;
    // The join repeats the old first polygon, and the new ends may run back along the old way;
    // `RemoveLoops` cuts out both.
    patched_.insert(patched_.end(), corridor_.begin(), corridor_.end());
    mesh.Search({corridor_.back(), line_.back()}, to, patched_);
    RemoveLoops(patched_);
    return patched_.back() == to.polygon;
}

float NavRoute::LengthOf(const NavMesh& mesh, const NavMesh::Corridor& corridor, Vec3 from, Vec3 to) {
    // This overwrites `line_`, which `Update` pulls again afterwards.
    mesh.PullTight(corridor, from, to, line_);
    float length = 0;
    for (size_t i = 1; i < line_.size(); ++i) length += Distance(line_[i - 1], line_[i]);
    return length;
}
