#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

class Collider;
class SceneObject;

struct RayHit {
    Collider* collider;  ///< its `Object()` is the collider's own, not its body's
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// What a query can meet.
struct QueryFilter {
    LayerMask layers = LayerMask::All().Without(Layers::kIgnoreRaycast);
    bool triggers = false;
    const SceneObject* ignore = nullptr;  ///< nothing at or under this
    int ownLayer = -1;                    ///< nothing that excludes this layer
};

/// Questions to the physics world. They see every pose written so far. A cast ignores colliders that it starts inside,
/// and its direction need not have unit length. Lists of hits come nearest first.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr int kSolverIterations = 10;  ///< in each step

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter = {});
std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter = {});
inline std::optional<RayHit> CastLine(Vec3 from, Vec3 to, const QueryFilter& filter = {}) {
    return CastRay(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                 const QueryFilter& filter = {});
std::vector<RayHit> CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                  const QueryFilter& filter = {});

std::vector<Collider*> InSphere(Vec3 center, float radius, const QueryFilter& filter = {});
std::vector<Collider*> InBox(const Pose& center, Vec3 size, const QueryFilter& filter = {});

/// Lasts as long as both colliders, and holds for trigger reports too.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

size_t BodyCount();

}  // namespace Physics
