#pragma once

#include "engine/render/Camera.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// Keeps a label in the world facing the player.
class Motra_UI_3DText : public Motra_UIComponent {
    COMPONENT(Motra_UI_3DText, Motra_UIComponent)

    void OnFrame() override {
        if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};
