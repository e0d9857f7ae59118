#pragma once

#include "engine/ui/Rect.h"

/// Where a widget lies in its parent, in canvas units.
///
/// The two anchors mark a rectangle of the parent, and `size` is added to it. On an axis where the anchors meet, a size
/// of 0 means as large as the content (a label's text, a layout's children). Under a `Layout` the anchors do not count.
struct Spot {
    Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;  ///< the point of the widget that is its object's origin
    Vec2 position;                ///< of the pivot, from its place between the anchors or in the layout
    Vec2 size;
    Vec2 minSize;
    float grow = 0;         ///< its share of the room that the others in a row or column leave
    bool floating = false;  ///< the parent's layout leaves it to its anchors

    /// Against a corner, an edge or the centre. `inset` points inwards; right or up on an axis that is centred.
    static Spot At(Vec2 anchor, Vec2 inset = {}, Vec2 size = {});
    static Spot Fill(const Insets& margin = {});
    /// Along a whole edge (`Anchor::Top`, ...). A thickness of 0 fits the content.
    static Spot Along(Vec2 edge, float thickness = 0, const Insets& margin = {});
    static Spot Sized(float width, float height) { return {.size = {width, height}}; }
    static Spot Grow(float share = 1) { return {.grow = share}; }

    Spot Floating() const;
    /// Turns and scales about another point. The place stays, unless the size follows the content.
    Spot PivotedAt(Vec2 newPivot) const;
    bool FitsContent(int axis) const { return size[axis] == 0 && anchorMin[axis] == anchorMax[axis]; }

    FIELDS(anchorMin, anchorMax, pivot, position, size, minSize, grow, floating)
};
