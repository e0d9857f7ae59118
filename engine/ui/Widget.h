#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Spot.h"

class Canvas;

/// Gives its object a rectangle, anchored in that of the parent object.
///
/// Layout is done on demand: what is read here is always up to date, also in creation hooks. The object's origin is the
/// pivot, so moving, turning or scaling the object does so to the widget. On a screen canvas, world x and y are pixels
/// from the bottom left.
class Widget : public Component {
    COMPONENT(Widget, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    bool clipsChildren = false;  ///< to this rectangle, upright on the canvas

    /// A new child object with a widget.
    static Widget& Create(SceneObject& parent, std::string name, const Spot& spot = {});

    const Spot& GetSpot();
    void SetSpot(const Spot& spot);
    /// The anchored position.
    Vec2 Position() { return GetSpot().position; }
    void SetPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the spot's size.
    void SetSize(Vec2 size);

    /// As laid out, in its own units.
    Vec2 Size();
    /// Around its pivot.
    Rect LocalRect();
    /// In pixels, around the widget if it is turned. Empty behind the camera.
    Rect ScreenRect();
    /// The point of its own space that lies under a pixel.
    Vec2 FromScreen(Vec2 pixel);
    /// Moves the pivot to a pixel of a screen canvas.
    void MoveToScreen(Vec2 pixel);
    Canvas* FindCanvas() const;

    /// For components whose content has changed size.
    void Invalidate();
    /// Brings the layout of the whole canvas up to date. Costs nothing when nothing changed.
    void Settle();

    void OnFieldsWritten() override { Invalidate(); }
    FIELDS(clipsChildren, spot_, placedAt_)

private:
    friend class Layout;
    friend class Canvas;
    friend class CanvasWalk;

    void OnCreate() override { Invalidate(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved, Move what) override;

    Widget* ParentWidget() const;
    void CheckParentLayout();
    void FollowObject();
    Rect ArrangedRect() const { return {-spot_.pivot * size_, (1.f - spot_.pivot) * size_}; }

    /// The size it asks for: the fixed one, or else its content's.
    float WantedWidth();
    float WantedHeight(float width);
    Vec2 SizeIn(Vec2 parentSize);
    void AnchorIn(const Rect& parent);
    void Place(Vec2 pivotAt, Vec2 size);
    void Arrange(Vec2 size);

    Spot spot_;
    Vec2 placedAt_;  ///< the object's local position as last seen; any other means that somebody moved it
    Vec2 size_;
    bool stale_ = true;
    std::optional<float> contentWidth_;
    std::optional<Vec2> contentHeightAtWidth_;
};

/// Something that a widget can take its size from.
class SizedContent {
public:
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

protected:
    ~SizedContent() = default;
};
