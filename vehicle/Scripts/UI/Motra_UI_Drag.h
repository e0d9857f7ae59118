/*
 * Feeds pointer movement to the active player camera and marks the orbit as held until the drag
 * ends. The camera is looked up at each event, so a drag follows a change of camera and is ignored
 * without one.
 */
#pragma once

#include "engine/ui/PointerListeners.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

/// An area in which a drag orbits the driving camera.
class Motra_UI_Drag : public Motra_UIComponent, public DragListener {
    COMPONENT(Motra_UI_Drag, Motra_UIComponent)

    void OnDrag(const PointerEvent& event) override {
        Motra_Camera* rig = MotraSceneManager().activePlayerCamera;
        if (!rig) return;
        rig->OnDrag(event.delta);
        rig->orbitHolding = true;
    }

    void OnDragEnd(const PointerEvent&) override {
        if (Motra_Camera* rig = MotraSceneManager().activePlayerCamera) rig->orbitHolding = false;
    }
};
