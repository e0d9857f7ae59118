#pragma once

#include "engine/ui/WidgetPart.h"

enum class Flow { Row, Column, Grid };

struct LayoutStyle {
    Flow flow = Flow::Column;
    float spacing = 0;
    Insets padding;
    Vec2 align = Anchor::TopLeft;  ///< where the children gather when there is room to spare
    bool stretch = true;           ///< children without a fixed size fill a column's width or a row's height
    Vec2 cellSize{100, 100};       ///< of a grid; a width of 0 shares the whole width among `columns`
    int columns = 0;               ///< of a grid; 0 is as many as fit

    FIELDS(flow, spacing, padding, align, stretch, cellSize, columns)
};

/// Arranges the active children in a row, a column or a grid, from the top left. A row that is too narrow takes the
/// missing room from the children that have no fixed width.
class Layout : public WidgetPart, public SizedContent {
    COMPONENT(Layout, WidgetPart)
public:
    /// Do not keep the result.
    LayoutStyle& EditStyle();

    float ContentWidth() override;
    float ContentHeight(float width) override;

    void OnFieldsWritten() override { GetWidget().Invalidate(); }
    FIELDS(style_)

private:
    friend class Widget;
    friend class UiSystem;

    struct Cell {
        Widget* widget;
        Vec2 size;
    };

    void OnEnable() override;
    void OnDisable() override;

    static Widget* MemberOf(const SceneObject& child);
    /// Nothing reports that a child went or changed places, so this compares them with those last arranged.
    void CheckMembers();
    size_t MembersFingerprint() const;

    std::vector<Cell> Members() const;
    std::vector<Cell> Measure(float innerWidth) const;
    int ColumnCount(float innerWidth) const;
    float Gaps(size_t count) const { return count ? (count - 1) * style_.spacing : 0; }
    float Extent(const std::vector<Cell>& cells, int axis) const;
    void ShareRoom(std::vector<Cell>& cells, int axis, float room) const;
    void Arrange(const Rect& area);
    void ArrangeLine(std::vector<Cell>& cells, const Rect& inner) const;
    void ArrangeGrid(const std::vector<Cell>& cells, const Rect& inner) const;

    LayoutStyle style_;
    size_t arrangedMembers_ = 0;
};
