#pragma once

#include "engine/input/Input.h"

// A component takes pointer events by also deriving from some of these. An event goes to the widget under the pointer,
// or else to its nearest ancestor that listens for that kind; there every such running component gets it. An object
// with a listener catches the pointer even if it shows nothing. Positions are pixels from the bottom left.

/// Release and click go to the object that was pressed. Several fingers may hold it at once.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled, or turns into the drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// A drag stays with the object on which it began.
class DragListener {
public:
    /// False leaves a finger's drag that sets out this way to the next listener above, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

/// Unlike the others, these reach every ancestor of the widget under the pointer. A finger hovers while it is down.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};
