/*
 * Colours a marker's renderers by its state. SetMarkerState stores the state and repaints at once,
 * and OnCreate paints the stored state, so a marker has its colour before anyone sets one.
 */
#include "game/Scripts/Markers/Ostrel_MarkerVisualEffects.h"

#include "engine/render/MeshRenderer.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Ostrel.h"

void Ostrel_MarkerVisualEffects::OnCreate() {
    if (const auto* settings = Ostrel_Settings::Instance())
        Ostrel::EnsureLayer(&Object(), settings->layerOstrelMarker, true);
    ApplyCurrentColor();
}

void Ostrel_MarkerVisualEffects::SetMarkerState(MarkerState state) {
    currentState_ = state;
    ApplyCurrentColor();
}

Color Ostrel_MarkerVisualEffects::ColorOf(MarkerState state) const {
    switch (state) {
        case MarkerState::Cooldown: return colorCooldown;
        case MarkerState::WaitingPlayers: return colorWaiting;
        case MarkerState::InProgress: return colorInProgress;
        case MarkerState::Disabled: return colorDisabled;
        // Available ends up here, as would a state added later without a case of its own.
        default: return colorAvailable;
    }
}

void Ostrel_MarkerVisualEffects::ApplyCurrentColor() const {
    const Color color = ColorOf(currentState_);
    for (MeshRenderer* renderer : renderers) {
        // Empty entries and renderers without a material are skipped, so one gap in the list does
        // not stop the others from being painted.
        const Shared<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
        if (!material) continue;
        material->color = color;
        // Lit materials also glow at twice the colour: the default waiting colour {1, 0.67, 0}
        // gives {2, 1.34, 0}. Alpha is set back to 1 so that the scaling does not reach it.
        if (!material->unlit) material->emission = color.Scaled(2).WithAlpha(1);
    }
}
