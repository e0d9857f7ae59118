#pragma once

#include "vehicle/Scripts/Camera/Motra_Camera.h"

/// Swaps the player's vehicle for one of the demo's, also at speed.
class Motra_Demo : public Motra_GenericComponent {
    COMPONENT(Motra_Demo, Motra_GenericComponent)
public:
    int selectedVehicleIndex = 0;
    Motra_Camera::CameraMode cameraMode = Motra_Camera::CameraMode::TPS;  ///< after a swap

    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    /// The player keeps their vehicle if the selection names none.
    void Spawn();
    void RestartScene();
    void Quit();

    FIELDS(selectedVehicleIndex, cameraMode)
};
