/*
 * Answers ray, sphere and overlap queries from the simulation's two sets of colliders, fixed and
 * moving. A query first applies pending changes through `UpToDate`, then visits both sets, drops
 * what the filter refuses and tests the exact shapes. Searches for the nearest ray hit shorten the
 * ray as they go, while lists are sorted at the end. `NearbyColliders` splits this in two: it
 * gathers once, then casts rays against what it kept.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Services.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/Nearby.h"
#include "engine/physics/internal/Simulation.h"

namespace {

/// Longer casts are cut to this, m.
constexpr float kFarthest = 1e5f;

Simulation& UpToDate() {
    Simulation& simulation = Service<Simulation>();
    simulation.ApplyChanges();
    return simulation;
}

/// All of the filter but `ignore`.
bool PassesLayers(const ColliderState& state, const QueryFilter& filter) {
    return filter.layers.Has(state.layer) && (filter.triggers || !state.isTrigger) &&
           !state.collider.excludedLayers.Has(filter.ownLayer);
}

bool Passes(const ColliderState& state, const QueryFilter& filter) {
    // The test of ancestry comes last, so it runs only for colliders that pass the layers.
    return PassesLayers(state, filter) && !(filter.ignore && state.collider.Object().IsUnder(*filter.ignore));
}

/// Whether the ray can be cast; it makes the direction a unit one.
bool PrepareRay(Vec3& origin, Vec3& direction, float& distance) {
    direction = Normalized(direction);
    // Also turns an infinite distance into a finite one. A NaN passes through `min` and then fails
    // `distance > 0`.
    distance = std::min(distance, kFarthest);
    return direction != Vec3() && distance > 0 && IsFinite(origin);
}

/// `report` may shorten `distance`.
template <class Report>
void CastAgainst(const ColliderState& state, Vec3 origin, Vec3 direction, const float& distance, Report& report) {
    // This pose has no scale, since that is in the shape, so distances are the same in the shape's
    // space and in the world. Only the point and the normal need turning back.
    const Pose& pose = state.pose;
    if (const auto hit = state.shape->CastRay(pose.ToLocal(origin), Inverse(pose.rotation) * direction, distance))
        report({&state.collider, origin + direction * hit->distance, pose.rotation * hit->normal, hit->distance});
}

/// `report` may shorten `distance`.
template <class Report>
void WalkRay(Vec3 origin, Vec3 direction, float& distance, const QueryFilter& filter, Report report) {
    if (!PrepareRay(origin, direction, distance)) return;
    const auto test = [&](const ColliderState& state) {
        if (Passes(state, filter)) CastAgainst(state, origin, direction, distance, report);
    };
    const Simulation& simulation = UpToDate();
    simulation.fixed.VisitAlong(origin, direction, distance, test);
    // Starts with whatever the fixed set has left of the ray: after a wall at 3 m, a nearest
    // search looks no further than 3 m here.
    simulation.moving.VisitAlong(origin, direction, distance, test);
}

template <class Visitor>
void VisitInside(const Bounds& bounds, const QueryFilter& filter, Visitor visit) {
    const auto test = [&](const ColliderState& state) {
        // The box test is only a first sieve; a shape can still miss the volume when its bounds do
        // not.
        if (bounds.Intersects(state.bounds) && Passes(state, filter)) visit(state);
    };
    const Simulation& simulation = UpToDate();
    simulation.fixed.VisitInside(bounds, test);
    simulation.moving.VisitInside(bounds, test);
}

std::vector<Collider*> Overlapping(const PlacedShape& volume, const QueryFilter& filter) {
    std::vector<Collider*> found;
    VisitInside(volume.WorldBounds(), filter, [&](const ColliderState& state) {
        if (Overlap(volume, state.Placed())) found.push_back(&state.collider);
    });
    // By id, so that the order does not depend on how the two sets were walked.
    std::ranges::sort(found, {}, &Collider::Id);
    return found;
}

}  // namespace

void NearbyColliders::Gather(const Bounds& area, const SceneObject* ignore) {
    // The list holds plain pointers to states, which end when their collider is disabled. It must
    // be gathered anew before casting after that.
    found_.clear();
    const auto keep = [&](const ColliderState& state) {
        if (area.Intersects(state.bounds) && !(ignore && state.collider.Object().IsUnder(*ignore)))
            found_.push_back(&state);
    };
    const Simulation& simulation = UpToDate();
    simulation.fixed.VisitInside(area, keep);
    simulation.moving.VisitInside(area, keep);
}

// Does not apply changes or look beyond the gathered list, so a ray that leaves the area misses
// what stands there. `filter.ignore` is not read: what to ignore was settled in `Gather`.
std::optional<RayHit> NearbyColliders::CastRay(Vec3 origin, Vec3 direction, float distance,
                                               const QueryFilter& filter) const {
    std::optional<RayHit> nearest;
    if (!PrepareRay(origin, direction, distance)) return nearest;
    const auto report = [&](const RayHit& hit) {
        nearest = hit;
        distance = hit.distance;
    };
    for (const ColliderState* state : found_)
        if (PassesLayers(*state, filter)) CastAgainst(*state, origin, direction, distance, report);
    return nearest;
}

namespace Physics {

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) {
    std::optional<RayHit> nearest;
    // The lambda and `WalkRay` share this `distance`, so each later hit must be at least as near.
    // With a hit at 8 m and then one at 3 m, a collider at 5 m is out of reach and the last report
    // is the nearest.
    WalkRay(origin, direction, distance, filter, [&](const RayHit& hit) {
        nearest = hit;
        distance = hit.distance;
    });
    return nearest;
}

std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) {
    std::vector<RayHit> hits;
    WalkRay(origin, direction, distance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, const QueryFilter& filter) {
    const std::vector<RayHit> hits = CastSphereAll(origin, radius, direction, distance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                  const QueryFilter& filter) {
    distance = std::min(distance, kFarthest);
    const Vec3 motion = Normalized(direction) * distance;
    if (motion == Vec3() || !(distance > 0) || !IsFinite(origin)) return {};

    const auto sphere = Shape::Sphere(radius);
    // Refers to the shape in `sphere`, which must live until the visit is over.
    const PlacedShape start{*sphere, {origin, {}}};
    Bounds path = start.WorldBounds();
    // Spans the start and the end: bounds from -0.5 to 0.5 along x with a motion of 10 grow to
    // -0.5 .. 10.5.
    path.Include({path.min + motion, path.max + motion});

    std::vector<RayHit> hits;
    VisitInside(path, filter, [&](const ColliderState& state) {
        // Only convex shapes are skipped as a whole. A sphere that already touches a triangle mesh
        // can still meet another part of it further on.
        if (state.shape->Convex() && Overlap(start, state.Placed())) return;
        std::optional<SweepHit> first;
        Sweep(start, motion, state.Placed(), [&](const SweepHit& hit) {
            // One shape may report several hits. Those at fraction 0 are contacts at the start and
            // do not count.
            if (hit.fraction > 0 && (!first || hit.fraction < first->fraction)) first = hit;
        });
        // The fraction is a share of the whole motion: 0.25 of a 20 m cast is 5 m.
        if (first) hits.push_back({&state.collider, first->point, first->normal, first->fraction * distance});
    });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Collider*> InSphere(Vec3 center, float radius, const QueryFilter& filter) {
    // The temporary shape lives until the end of this full expression, and so through the whole
    // call.
    return Overlapping({*Shape::Sphere(radius), {center, {}}}, filter);
}

std::vector<Collider*> InBox(const Pose& center, Vec3 size, const QueryFilter& filter) {
    return Overlapping({*Shape::Box(size), center}, filter);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) { ColliderState::Ignore(a, b, ignore); }

// Counts every body that has a state, including kinematic, carried and sleeping ones, and applies
// no pending changes.
size_t BodyCount() { return Service<Simulation>().bodies.size(); }

}  // namespace Physics
