#pragma once

#include "engine/scene/Template.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Motra_CarController;

/// A panel that tries the facade's calls on a vehicle that it spawns.
class Motra_UI_APITest : public Motra_UIComponent {
    COMPONENT(Motra_UI_APITest, Motra_UIComponent)
public:
    Shared<Template> spawnableVehicle;
    Ref<Motra_CarController> spawnedVehicle;

    /// At the main camera, locked and with its engine off.
    void SpawnMotra();
    void Register(bool state);
    void SetCanControl(bool state);
    void SetEngine(bool state);

    FIELDS(spawnableVehicle, spawnedVehicle)
};
