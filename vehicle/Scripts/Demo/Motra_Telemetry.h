/*
 * Declares the telemetry overlay, whose private OnFrame drives the Show methods and passes them
 * the vehicle found in that frame. The Show methods are const, since they change the labels
 * referred to and not the overlay itself.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Label;
class Motra_CarController;
class Motra_WheelCollider;

/// A developer's overlay with the state of the player's vehicle, one label to a value. Any label may be missing.
class Motra_Telemetry : public Motra_GenericComponent {
    COMPONENT(Motra_Telemetry, Motra_GenericComponent)
public:
    struct WheelInfo {
        Ref<Label> wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel;
        Ref<Label> Sideways_Wheel, Forward_Wheel, GroundHit_Wheel;

        // Writes the readings of one wheel into this set of labels, and leaves them untouched if
        // it has no physical wheel.
        void Show(Motra_WheelCollider& wheel) const;

        FIELDS(wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel, Sideways_Wheel, Forward_Wheel,
               GroundHit_Wheel)
    };

    // Overwritten each frame with the scene manager's active vehicle, and null while there is
    // none.
    Ref<Motra_CarController> carController;
    // Matched by index with the vehicle's list of wheel colliders: entry 0 shows wheel 0.
    std::vector<WheelInfo> wheelInfos;  ///< up to four are filled
    Ref<Label> ABS, ESP, TCS, wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque, controllable;
    Ref<Label> throttle_P, steer_P, brake_P, handbrake_P, clutch_P;
    Ref<Label> throttle_V, steer_V, brake_V, handbrake_V, clutch_V;

    FIELDS(carController, wheelInfos, ABS, ESP, TCS, wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque,
           controllable, throttle_P, steer_P, brake_P, handbrake_P, clutch_P, throttle_V, steer_V, brake_V, handbrake_V,
           clutch_V)

private:
    void OnFrame() override;

    void ShowWheels(const Motra_CarController& car) const;
    void ShowAids(const Motra_CarController& car) const;
    void ShowDrivetrain(const Motra_CarController& car) const;
    void ShowInputs(const Motra_CarController& car) const;
};
