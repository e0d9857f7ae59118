#pragma once

#include "engine/core/Fields.h"

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
    FIELDS(left, top, right, bottom)
};

/// An axis-aligned rectangle; y is up.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a share of the size: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + share * Size(); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    /// The rectangle around the corners of this one after `map`.
    template <class Map>
    Rect Mapped(Map map) const {
        const Vec2 a = map(min), b = map(max), c = map(At({0, 1})), d = map(At({1, 0}));
        return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    }

    FIELDS(min, max)
};

/// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor
