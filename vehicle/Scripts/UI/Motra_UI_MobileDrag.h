/*
 * Passes every drag it receives on to the showroom camera, which it looks up on creation, inactive
 * objects included. With no such camera in the scene, a drag does nothing.
 */
#pragma once

#include "engine/ui/PointerListeners.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"
#include "vehicle/Scripts/Camera/Motra_ShowroomCamera.h"

/// An area in which a drag orbits the scene's showroom camera.
class Motra_UI_MobileDrag : public Motra_UIComponent, public DragListener {
    COMPONENT(Motra_UI_MobileDrag, Motra_UIComponent)
public:
    Ref<Motra_ShowroomCamera> showroomCamera;

    FIELDS(showroomCamera)

private:
    void OnCreate() override { showroomCamera = Scenes::Find<Motra_ShowroomCamera>(Search::InactiveToo); }

    void OnDrag(const PointerEvent& event) override {
        if (showroomCamera) showroomCamera->OnDrag(event.delta);
    }
};
