/*
 * Sizes and places the child widgets of its object. `ContentWidth` and `ContentHeight` report the
 * room the members want, and `Arrange` measures them again for the area it is given and places
 * them. Widths are settled before heights throughout, because a member's height may depend on its
 * width. `Arrange` also records a fingerprint of the active children, which `CheckMembers`
 * compares later to invalidate the widget.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

void Layout::OnEnable() {
    Service<UiSystem>().layouts.push_back(this);
    // Children may have come or gone while the layout was disabled.
    CheckMembers();
}

void Layout::OnDisable() { std::erase(Service<UiSystem>().layouts, this); }

LayoutStyle& Layout::EditStyle() {
    GetWidget().Invalidate();
    return style_;
}

float Layout::ContentWidth() {
    std::vector<Cell> cells = Members();
    const float padding = style_.padding.Total().x;
    if (style_.flow == Flow::Grid) {
        // Without a set number of columns, a grid wants all its cells side by side.
        const size_t columns = style_.columns > 0 ? style_.columns : cells.size();
        return padding + columns * style_.cellSize.x + Gaps(columns);
    }
    for (Cell& cell : cells) cell.size.x = cell.widget->WantedWidth();
    return padding + Extent(cells, 0);
}

float Layout::ContentHeight(float width) {
    const Vec2 padding = style_.padding.Total();
    const std::vector<Cell> cells = Measure(width - padding.x);
    if (style_.flow != Flow::Grid) return padding.y + Extent(cells, 1);

    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. `ColumnCount` is at least 1, so
    // the division holds.
    const size_t columns = ColumnCount(width - padding.x), rows = (cells.size() + columns - 1) / columns;
    return padding.y + rows * style_.cellSize.y + Gaps(rows);
}

Widget* Layout::MemberOf(const SceneObject& child) {
    Widget* widget = child.IsActiveSelf() ? child.Get<Widget>() : nullptr;
    return widget && !widget->spot_.floating && !child.Get<Canvas>() ? widget : nullptr;
}

void Layout::CheckMembers() {
    if (MembersFingerprint() != arrangedMembers_) GetWidget().Invalidate();
}

size_t Layout::MembersFingerprint() const {
    size_t fingerprint = 0;
    for (const SceneObject* child : Object().Children())
        if (child->IsActiveSelf()) fingerprint = fingerprint * 1000003 + child->Id();
    return fingerprint;
}

std::vector<Layout::Cell> Layout::Members() const {
    std::vector<Cell> cells;
    for (const SceneObject* child : Object().Children())
        if (Widget* widget = MemberOf(*child)) cells.push_back({widget, {}});
    return cells;
}

/// The members with their final widths, and the heights they want at those.
std::vector<Layout::Cell> Layout::Measure(float innerWidth) const {
    std::vector<Cell> cells = Members();
    if (style_.flow == Flow::Grid) return cells;

    for (auto& [widget, size] : cells) {
        size.x = widget->WantedWidth();
        if (style_.flow == Flow::Column && widget->spot_.size.x <= 0)
            size.x = style_.stretch ? innerWidth : std::min(size.x, innerWidth);
    }
    if (style_.flow == Flow::Row) ShareRoom(cells, 0, innerWidth);
    for (auto& [widget, size] : cells) size.y = widget->WantedHeight(size.x);
    return cells;
}

int Layout::ColumnCount(float innerWidth) const {
    if (style_.columns > 0) return style_.columns;
    const float pitch = std::max(style_.cellSize.x + style_.spacing, 1.f);
    // One spacing is added because the last column has no gap after it: 320 wide with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding that would lose a column.
    return std::max(1, static_cast<int>((innerWidth + style_.spacing + 0.01f) / pitch));
}

/// The length along an axis that gives every cell at least its size.
float Layout::Extent(const std::vector<Cell>& cells, int axis) const {
    const bool along = (style_.flow == Flow::Row) == (axis == 0);
    float fixed = 0, shares = 0, perShare = 0;
    for (const auto& [widget, size] : cells) {
        const float grow = widget->spot_.grow;
        if (!along) {
            fixed = std::max(fixed, size[axis]);
        } else if (grow > 0) {
            shares += grow;
            // The neediest cell sets the size of a share: wanting 30 with a grow of 1 and 80 with
            // a grow of 2, shares are 40 and the extent is 120.
            perShare = std::max(perShare, size[axis] / grow);
        } else {
            fixed += size[axis];
        }
    }
    return fixed + shares * perShare + (along ? Gaps(cells.size()) : 0);
}

// Growing cells split what the others leave, whatever size they asked for. If the others overflow,
// those without a fixed width shrink in proportion to their slack. With 200 of room, a cell of 150
// that may shrink to 50 and a fixed one of 100 overflow by 50, so the first becomes 100. Heights
// never shrink this way.
void Layout::ShareRoom(std::vector<Cell>& cells, int axis, float room) const {
    const auto slackOf = [axis](const Cell& cell) {
        const Spot& spot = cell.widget->spot_;
        return axis == 0 && spot.size.x <= 0 ? cell.size.x - spot.minSize.x : 0;
    };
    float spare = room - Gaps(cells.size()), shares = 0, slack = 0;
    for (const Cell& cell : cells) {
        shares += cell.widget->spot_.grow;
        if (cell.widget->spot_.grow > 0) continue;
        spare -= cell.size[axis];
        slack += slackOf(cell);
    }
    for (Cell& cell : cells) {
        const Spot& spot = cell.widget->spot_;
        if (spot.grow > 0)
            cell.size[axis] = std::max(spare * spot.grow / shares, spot.minSize[axis]);
        else if (spare < 0 && slack > 0)
            cell.size[axis] -= slackOf(cell) * std::min(-spare / slack, 1.f);
    }
}

void Layout::Arrange(const Rect& area) {
    arrangedMembers_ = MembersFingerprint();
    const Rect inner = area.Inset(style_.padding);
    std::vector<Cell> cells = Measure(inner.Size().x);
    style_.flow == Flow::Grid ? ArrangeGrid(cells, inner) : ArrangeLine(cells, inner);
}

void Layout::ArrangeLine(std::vector<Cell>& cells, const Rect& inner) const {
    const int axis = style_.flow == Flow::Row ? 0 : 1;
    if (axis == 1) {
        // Rows were shared out in `Measure`, before their heights were taken; a column can only be
        // shared now that its heights are known.
        ShareRoom(cells, 1, inner.Size().y);
        std::ranges::reverse(cells);  // y is up
    }
    float length = Gaps(cells.size());
    for (const Cell& cell : cells) length += cell.size[axis];

    // The same share of the line and of the area meet: centred, a line of 100 in 0 to 300 starts
    // at 150 - 50 = 100.
    float start = inner.At(style_.align)[axis] - length * style_.align[axis];
    for (auto& [widget, size] : cells) {
        if (axis == 0 && style_.stretch && widget->spot_.size.y <= 0) size.y = inner.Size().y;
        Vec2 corner = inner.At(style_.align) - size * style_.align;
        corner[axis] = start;
        // `Place` is given the position of the pivot, not of the corner.
        widget->Place(corner + size * widget->spot_.pivot, size);
        start += size[axis] + style_.spacing;
    }
}

void Layout::ArrangeGrid(const std::vector<Cell>& cells, const Rect& inner) const {
    const size_t columns = ColumnCount(inner.Size().x), rows = (cells.size() + columns - 1) / columns;
    Vec2 size = style_.cellSize;
    // With 320 of width, 3 columns and a spacing of 10, each cell gets (320 - 20) / 3 = 100.
    if (size.x <= 0) size.x = (inner.Size().x - Gaps(columns)) / columns;

    const Vec2 pitch = size + style_.spacing;
    // A single row that is not full is aligned by the cells it has, not by its empty columns.
    const Vec2 extent = pitch * Vec2(std::min(columns, cells.size()), rows) - style_.spacing;
    const Vec2 origin = inner.At(style_.align) - extent * style_.align;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Rows count from the bottom as y is up, so cell 0 of two rows goes in row 1, the upper
        // one.
        const Vec2 corner = origin + pitch * Vec2(i % columns, rows - 1 - i / columns);
        cells[i].widget->Place(corner + size * cells[i].widget->spot_.pivot, size);
    }
}
