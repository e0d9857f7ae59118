/*
 * Finds the customizer afresh through the registry at each call, so widgets need not keep a
 * pointer that a change of vehicle would outdate.
 */
#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

Motra_Customizer* Motra_UI_CustomizationWidget::PlayerCustomizer() {
    const Motra_SceneManager* registry = Motra_SceneManager::Existing();
    return registry && registry->activePlayerVehicle ? registry->activePlayerVehicle->Customizer() : nullptr;
}
