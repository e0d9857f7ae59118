/*
 * Passes the press, drag and hover hooks on as events, with the PointerEvent unchanged. While it
 * runs, its object counts as a press and drag listener even without subscribers, so PointerRouter
 * stops there instead of looking further up.
 */
#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/WidgetPart.h"

/// Offers its object's pointer events to subscribers.
class PointerRelay : public WidgetPart, public PressListener, public DragListener, public HoverListener {
    COMPONENT(PointerRelay, WidgetPart)
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onDragBegin, onDrag, onDragEnd, onEnter, onExit;

    FIELDS(onDown, onUp, onClick, onDragBegin, onDrag, onDragEnd, onEnter, onExit)

private:
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    // WantsDrag keeps its default, so a finger's drag is accepted in any direction.
    void OnDragBegin(const PointerEvent& event) override { onDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnDragEnd(const PointerEvent& event) override { onDragEnd(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
};
