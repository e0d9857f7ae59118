#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_Camera;
class Motra_CarController;
class Motra_ShowroomCamera;

/// A showroom within a driving scene: it holds a vehicle still, and shows it with the customization screen.
class Motra_CustomizationDemo : public Motra_GenericComponent {
    COMPONENT(Motra_CustomizationDemo, Motra_GenericComponent)
public:
    /// Null if the scene has none.
    static Motra_CustomizationDemo* Instance();

    Ref<Motra_CarController> vehicle;
    Ref<Motra_ShowroomCamera> showroomCamera;
    Ref<Motra_Camera> MotraCamera;
    Ref<SceneObject> modificationCanvas;
    Ref<SceneObject> location;  ///< where the vehicle is put

    void EnableCustomization(Motra_CarController& carController);
    void DisableCustomization();

    FIELDS(vehicle, showroomCamera, MotraCamera, modificationCanvas, location)

private:
    void ShowShowroom(bool shown) const;
};
