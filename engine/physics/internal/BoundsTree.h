#pragma once

#include "engine/physics/internal/Bullet.h"

struct ColliderState;

/// Finds colliders by place.
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    Leaf* Insert(ColliderState& collider, const Bounds& bounds) {
        ++insertsSinceBalancing_;
        return tree_.insert(Volume(bounds), &collider);
    }
    /// Leaves room for a few more moves like `motion`, so that most calls change nothing.
    void Move(Leaf* leaf, const Bounds& bounds, Vec3 motion) {
        btDbvtVolume volume = Volume(bounds);
        tree_.update(leaf, volume, ToBullet(motion * 4.f), 0.1f);
    }
    void Remove(Leaf* leaf) { tree_.remove(leaf); }
    /// Insertion alone gives a poor tree when a whole scene arrives in order.
    void Balance() {
        if (insertsSinceBalancing_ < 64 + tree_.m_leaves / 2) return;
        tree_.optimizeTopDown(4);
        insertsSinceBalancing_ = 0;
    }

    template <class Visitor>
    void VisitInside(const Bounds& bounds, Visitor&& visit) const {
        const btDbvtVolume volume = Volume(bounds);
        Walk(
            tree_.m_root, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// The visitor may shorten `distance` as it goes.
    template <class Visitor>
    void VisitAlong(Vec3 origin, Vec3 direction, const float& distance, Visitor&& visit) const {
        Vec3 rate;
        for (int axis = 0; axis < 3; ++axis)
            rate[axis] = std::abs(direction[axis]) > 1e-9f ? 1 / direction[axis] : 1e9f;
        const auto crosses = [&](const btDbvtVolume& node) {
            const Vec3 a = (FromBullet(node.Mins()) - origin) * rate, b = (FromBullet(node.Maxs()) - origin) * rate;
            const Vec3 in = glm::min(a, b), out = glm::max(a, b);
            return std::max(std::max(in.x, in.y), std::max(in.z, 0.f)) <=
                   std::min(std::min(out.x, out.y), std::min(out.z, distance));
        };
        Walk(tree_.m_root, crosses, visit);
    }

private:
    /// A little larger, so that a ray along a seam is inside both neighbours.
    static btDbvtVolume Volume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min - 0.005f), ToBullet(bounds.max + 0.005f));
    }

    template <class Test, class Visitor>
    static void Walk(const Leaf* node, const Test& test, Visitor& visit) {
        for (; node && test(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<ColliderState*>(node->data));
            Walk(node->childs[0], test, visit);
        }
    }

    btDbvt tree_;
    int insertsSinceBalancing_ = 0;
};
