#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/physics/Physics.h"

struct ColliderState;

/// The colliders in a small box, found once, for many short casts that stay inside it: the tree is walked once rather
/// than once for each cast. A cast among them gives what `Physics::CastRay` would.
class NearbyColliders {
public:
    /// All but those at or under `ignore`.
    void Gather(const Bounds& area, const SceneObject* ignore);
    /// The ray must lie inside the area.
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter) const;

private:
    std::vector<const ColliderState*> found_;  ///< in the order in which a cast visits them
};
