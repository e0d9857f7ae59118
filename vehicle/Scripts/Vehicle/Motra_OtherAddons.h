/*
 * Gives vehicle code one place to look up optional equipment, with a typed slot for each kind of
 * add-on. An add-on enters itself, as Motra_Recorder does with hub.Recorder.Set(this), so a reader
 * must allow for a slot that is still empty.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Base/Motra_Slot.h"

class Motra_AI;
class Motra_BodyTilt;
class Motra_Exhausts;
class Motra_Exterior_Cameras;
class Motra_FuelTank;
class Motra_Limiter;
class Motra_Nos;
class Motra_Recorder;
class Motra_TrailerAttacher;
class Motra_Visual_Dashboard;
class Motra_WheelBlur;

/// The hub that a vehicle's optional equipment hangs under, each add-on on a child of its own.
class Motra_OtherAddons : public Motra_Component {
    COMPONENT(Motra_OtherAddons, Motra_Component)
public:
    Motra_Slot<Motra_Nos> Nos{*this};
    Motra_Slot<Motra_Visual_Dashboard> Dashboard{*this};
    Motra_Slot<Motra_Exterior_Cameras> ExteriorCameras{*this};
    Motra_Slot<Motra_Exhausts> Exhausts{*this};
    Motra_Slot<Motra_AI> AI{*this};
    Motra_Slot<Motra_Recorder> Recorder{*this};
    Motra_Slot<Motra_TrailerAttacher> TrailAttacher{*this};
    Motra_Slot<Motra_Limiter> Limiter{*this};
    Motra_Slot<Motra_WheelBlur> WheelBlur{*this};
    Motra_Slot<Motra_FuelTank> FuelTank{*this};
    Motra_Slot<Motra_BodyTilt> BodyTilt{*this};

private:
    // The hook through which Motra_Particles and Motra_Stability put themselves into their slots
    // of the car.
    void FileInto(Motra_CarController& car) override;
};
