#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Paint.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_VehicleUpgrade_Paint::UpdatePaint(Color newColor) {
    if (!paintMaterial) {
        Log::Error("Body material is not selected for this painter, disabling this painter!");
        return SetEnabled(false);
    }
    CollectInstances();
    // A paint's alpha only tells it from no paint.
    for (const Shared<Material>& instance : instanceMaterials_)
        instance->color = newColor.WithAlpha(paintMaterial->color.a);
}

void Motra_VehicleUpgrade_Paint::Restore() {
    for (const Shared<Material>& instance : instanceMaterials_) instance->color = paintMaterial->color;
}

// A slot that has its own copy no longer matches, so each is collected once.
void Motra_VehicleUpgrade_Paint::CollectInstances() {
    for (MeshRenderer* renderer : Car().Object().GetAllInChildren<MeshRenderer>(Search::InactiveToo))
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot)
            if (renderer->materials[slot] == paintMaterial) instanceMaterials_.push_back(renderer->OwnMaterial(slot));
}
