#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/WidgetPart.h"

struct Sketch;

/// The root of a tree of widgets, which are drawn in the order of the hierarchy. A canvas under another is on its own
/// in layout, clipping and order.
class Canvas : public WidgetPart {
    COMPONENT(Canvas, WidgetPart)
public:
    /// Off: it covers the screen. On: it lies in its object's x-y plane, is read along +z, and keeps its widget's size.
    bool inWorld = false;
    /// On the screen it is scaled so that it has at least this many units each way.
    Vec2 referenceSize{1280, 720};
    int order = 0;  ///< a higher one covers a lower one

    /// Pixels to a unit; for a world canvas a rough figure, as the main camera sees it.
    float Density() const;
    /// The pixels around a rectangle that `toWorld` places. Empty if a corner is behind the camera.
    Rect ToScreen(const Rect& rect, const Mat4& toWorld) const;
    /// The point of the canvas under a pixel; nothing if the view misses its plane.
    std::optional<Vec3> FromScreen(Vec2 pixel) const;

    /// The frontmost object that catches a pointer at this pixel, or null.
    SceneObject* HitTest(Vec2 pixel);
    /// Its triangles as they are now.
    const Overlay& Paint();

    FIELDS(inWorld, referenceSize, order)

private:
    friend class Widget;

    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
    void AddToOverlay(const Sketch& sketch, const Shared<Texture>& texture);

    Overlay overlay_;
};
