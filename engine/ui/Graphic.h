#pragma once

#include "engine/ui/Sketch.h"
#include "engine/ui/WidgetPart.h"

/// How a widget's own space lies on the surface that it is drawn on.
struct Easel {
    Rect rect;
    Vec2 origin, right, up;
    float canvasDensity;  ///< pixels to a unit of the canvas
    float density;        ///< pixels to a unit of the widget

    Vec2 ToSurface(Vec2 point) const { return origin + right * point.x + up * point.y; }
    Rect OnSurface(const Rect& part) const {
        return part.Mapped([this](Vec2 corner) { return ToSurface(corner); });
    }
    bool IsOutside(const std::optional<Rect>& clip) const {
        return clip && clip->Intersection(OnSurface(rect)).IsEmpty();
    }
    /// Upright and evenly scaled on the screen, so that it can follow the pixel grid.
    bool IsOnGrid() const { return Distance(right, {density, 0}) + Distance(up, {0, density}) < 1e-4f; }
    /// The nearest corner of a pixel, if it is on the grid.
    Vec2 Snap(Vec2 point) const { return IsOnGrid() ? (glm::round(ToSurface(point)) - origin) / density : point; }
};

/// Something that a widget shows. Its triangles are kept until its look or place changes.
class Graphic : public WidgetPart {
    COMPONENT(Graphic, WidgetPart)
public:
    Color color = Colors::white;
    Color highlight = Colors::clear;  ///< laid over `color`; a control shows its state with it
    bool catchesPointer = true;

    /// Its triangles on the surface.
    const Sketch& Paint(const Easel& easel, float opacity, const std::optional<Rect>& clip);
    /// Null for the atlas.
    virtual const Shared<Texture>* OwnTexture() const { return nullptr; }

    FIELDS(color, catchesPointer)

protected:
    /// Draws in the widget's own space.
    virtual void Draw(Sketch& sketch, const Easel& easel, Color shown) = 0;
    /// Changes whenever a setting does that `Draw` reads.
    virtual size_t LookFingerprint() const = 0;

private:
    Color ShownColor() const;

    Sketch painted_;
    size_t paintedAs_ = 0;
};
