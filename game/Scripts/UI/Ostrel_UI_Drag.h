#pragma once

#include "engine/core/Services.h"
#include "engine/ui/PointerListeners.h"
#include "game/Scripts/Base/AOstrel_Component.h"

/// The surface behind the menu, whose drags turn the orbit camera.
class Ostrel_UI_Drag : public AOstrel_Component, public DragListener {
    COMPONENT(Ostrel_UI_Drag, AOstrel_Component)
public:
    /// Gathers until the camera resets it; up is negative.
    static Vec2& dragInput() { return Service<Gathered>().drag; }
    static void ResetInputs() { dragInput() = {}; }

private:
    static constexpr Vec2 kInputPerPixel{0.02f, -0.02f};
    struct Gathered {
        Vec2 drag{};
    };

    void OnEnable() override { ResetInputs(); }
    void OnDisable() override { ResetInputs(); }
    void OnDrag(const PointerEvent& event) override { dragInput() += event.delta * kInputPerPixel; }
};
