#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/System.h"
#include "engine/ui/PointerRouter.h"

class Canvas;
class Layout;

/// The widgets' part of the frame: pointer events at its start, layout at its end, triangles when it is drawn.
class UiSystem : public System, public OverlaySource {
public:
    UiSystem() : System(Rank::Ui) {}

    /// Notices rows that went or changed places, and lays out every canvas.
    void Settle();
    /// The running canvases from back to front.
    const std::vector<Canvas*>& InOrder();

    std::vector<Canvas*> canvases;  ///< the running ones
    std::vector<Layout*> layouts;   ///< the running ones

private:
    void OnFrameStart() override { router_.Run(); }
    void OnLateFrame() override { Settle(); }
    void CollectOverlays(std::vector<const Overlay*>& overlays) override;

    PointerRouter router_;
};
