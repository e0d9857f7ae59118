#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/WidgetPart.h"

/// Shows a part of a larger child, which is moved by dragging, flinging and the wheel.
class ScrollView : public WidgetPart, public DragListener, public WheelListener {
    COMPONENT(ScrollView, WidgetPart)
public:
    Ref<Widget> content;  ///< a child whose anchor and pivot are at the top (or, if horizontal, the left)
    Ref<Widget> thumb;    ///< optional; stretched over the part of its parent that stands for the part in view
    bool horizontal = false;

    /// How far the content has moved from its start, in canvas units.
    float Offset();
    void SetOffset(float offset);
    /// 0 at the top or left, 1 at the other end; 1 also when everything fits.
    float Progress();
    void SetProgress(float progress) { SetOffset(progress * Travel()); }
    void ScrollToStart() { SetProgress(0); }
    void ScrollToEnd() { SetProgress(1); }
    /// Puts a child of the content as near to the middle as it can be.
    void CenterOn(Widget& row);

    FIELDS(content, thumb, horizontal)

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    bool WantsDrag(Vec2 direction) const override {
        return std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
    }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { held_ = false; }
    void OnWheel(float notches) override;

    int Axis() const { return horizontal ? 0 : 1; }
    /// The sign of the content's motion along the axis as the offset grows.
    float Direction() const { return horizontal ? -1 : 1; }
    float Travel();
    void MoveTo(float offset);
    void ShowThumb();

    bool held_ = false, heldByThumb_ = false;
    float speed_ = 0;  ///< units a second
    float draggedThisFrame_ = 0;
};
