#pragma once

#include "content/minimap/MinimapLook.h"
#include "engine/scene/Component.h"

class Widget;

/// Shows its object on the minimap, for as long as it is active.
class MinimapBadge : public Component {
    COMPONENT(MinimapBadge, Component)
public:
    static constexpr int kOrder = 21;  ///< after the dial

    MinimapLook look;  ///< read when it is first shown

    /// On the dial; null until it is first shown.
    Widget* Icon() const { return icon_; }

    FIELDS(look)

private:
    void OnLateFrame() override;
    void OnDisable() override { Hide(); }
    void OnDestroy() override;
    void Hide();

    Ref<Widget> icon_;
};
