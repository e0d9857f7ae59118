#pragma once

#include "vehicle/Scripts/Demo/Motra_CustomizationEntrance.h"

/// Sends a vehicle to the scene's showroom, and stays shut until it has driven well away.
class Motra_CustomizationTrigger : public Motra_CustomizationEntrance {
    COMPONENT(Motra_CustomizationTrigger, Motra_CustomizationEntrance)
public:
    Ref<SceneObject> trigger;  ///< the marker, shown while it is open

    FIELDS(trigger, vehicle_)

private:
    void Admit(Motra_CarController& car) override;
    void OnFrame() override;

    Ref<Motra_CarController> vehicle_;
};
