#pragma once

#include "content/minimap/MinimapLook.h"
#include "engine/ui/WidgetPart.h"

class Camera;
class Image;

/// The minimap on the screen: a disc that shows what the minimap's camera draws. Icons are widgets laid over it, which
/// keeps them sharp and upright and draws them all in one call.
class MinimapDial : public WidgetPart {
    COMPONENT(MinimapDial, WidgetPart)
public:
    static constexpr int kOrder = 20;  ///< after the camera has moved

    Ref<Image> picture;
    Ref<Widget> north;

    /// A new icon, for `Place` to move.
    Widget& AddIcon(const MinimapLook& look);
    /// Puts an icon over a point of the world; beyond the rim it is pinned there or hidden.
    void Place(Widget& icon, Vec3 point, bool pinned);

    FIELDS(picture, north)

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void ShowTarget();
    /// A place on the rim in that direction, or beside the icons that are already there.
    Vec2 TakeRimPlace(Vec2 direction);

    std::vector<Ref<Widget>> tiers_;  ///< by kind of look
    Ref<Widget> target_;
    Ref<Camera> camera_;
    std::vector<float> rimBearings_;  ///< taken in this frame, degrees
    Rect disc_;                       ///< in pixels
};
