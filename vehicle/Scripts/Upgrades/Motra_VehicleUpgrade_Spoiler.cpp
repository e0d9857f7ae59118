/*
 * Paints one material slot of a spoiler's renderer, and for builders finds that renderer and
 * records the slot's unpainted colour.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Spoiler.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

void Motra_VehicleUpgrade_Spoiler::UpdatePaint(Color newColor) {
    if (index == -1) return;
    if (!bodyRenderer) return Log::Error("Body renderer of this spoiler is not selected!");
    // The material keeps its own alpha, so a translucent spoiler stays translucent under new
    // paint.
    if (const Shared<Material> material = bodyRenderer->OwnMaterial(index))
        material->color = newColor.WithAlpha(material->color.a);
}

void Motra_VehicleUpgrade_Spoiler::ApplyDefaults() {
    bodyRenderer = Object().GetInChildren<MeshRenderer>(Search::InactiveToo);
    if (bodyRenderer && index != -1) ownColor = bodyRenderer->materials.at(index)->color;
}
