#pragma once

#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_CarController;
class Motra_FigureAnimator;

/// On a vehicle's root: tells the figure in the driver's seat to steer, shift, look back and brace itself.
class Motra_CharacterController : public Motra_GenericComponent, public ContactListener {
    COMPONENT(Motra_CharacterController, Motra_GenericComponent)
public:
    Ref<Motra_CarController> carController;
    Ref<Motra_FigureAnimator> animator;  ///< by default the first below
    std::string driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter, driverReversingParameter;

    float steerInput = 0;
    float directionInput = 0;  ///< m/s forwards
    bool reversing = false;
    float impactInput = 0, gearInput = 0;  ///< these fade from 1

    FIELDS(carController, animator, driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter,
           driverReversingParameter, steerInput, directionInput, reversing, impactInput, gearInput)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void FollowVehicle();
};
