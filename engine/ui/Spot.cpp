/*
 * Builds placements from anchors, with offsets that make up for the margins and the pivot.
 */
#include "engine/ui/Spot.h"

Spot Spot::At(Vec2 anchor, Vec2 inset, Vec2 size) {
    const Vec2 inwards(anchor.x > 0.5f ? -1 : 1, anchor.y > 0.5f ? -1 : 1);
    return {anchor, anchor, anchor, inset * inwards, size};
}

Spot Spot::Fill(const Insets& margin) {
    // The size is what the margins take away: 10 left and 30 right give a width of -40 and shift
    // the centre by -10.
    return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, Rect().Inset(margin).Center(), -margin.Total()};
}

Spot Spot::Along(Vec2 edge, float thickness, const Insets& margin) {
    const int across = edge.x == 0.5f ? 1 : 0;
    Spot spot = Fill(margin);
    spot.anchorMin[across] = spot.anchorMax[across] = spot.pivot[across] = edge[across];
    spot.position[across] = Rect().Inset(margin).At(edge)[across];
    spot.size[across] = thickness;
    return spot;
}

Spot Spot::Floating() const {
    Spot spot = *this;
    spot.floating = true;
    return spot;
}

Spot Spot::PivotedAt(Vec2 newPivot) const {
    Spot spot = *this;
    // Moving the pivot from 0.5 to 0 on a width of 100 shifts the position by -50.
    spot.position += (newPivot - pivot) * size;
    spot.pivot = newPivot;
    return spot;
}
