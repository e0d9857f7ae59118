/*
 * Forwards the package-wide accessors to the run-time settings and the scene registry, so that the
 * header needs only forward declarations. What they return is shared, so a change made through one
 * component reaches the others.
 */
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

Motra_Settings& Motra_GenericComponent::MotraSettings() { return Motra_RuntimeSettings::MotraSettingsInstance(); }

Motra_GroundMaterials& Motra_GenericComponent::MotraGroundMaterials() {
    return Motra_RuntimeSettings::MotraGroundMaterialsInstance();
}

Motra_ChangableWheels& Motra_GenericComponent::MotraChangableWheels() {
    return Motra_RuntimeSettings::MotraChangableWheelsInstance();
}

Motra_SceneManager& Motra_GenericComponent::MotraSceneManager() { return Motra_SceneManager::Instance(); }
