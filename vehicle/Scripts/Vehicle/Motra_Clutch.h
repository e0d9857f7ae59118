#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Event/Motra_Output.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

/// Passes engine torque on to the gearbox, slipping at standstill and during shifts.
class Motra_Clutch : public Motra_Component {
    COMPONENT(Motra_Clutch, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kClutch;

    bool overrideClutch = false;
    float clutchInput = 1;        ///< 0 engaged .. 1 pressed
    float clutchInputRaw = 1;     ///< before it snaps to either end
    float clutchInertia = 0.5f;   ///< 0..1; higher moves slower
    bool automaticClutch = true;  ///< otherwise it follows the driver's pedal
    bool forceToPressClutch = false, pressClutchWhileShiftingGears = true, pressClutchWhileHandbraking = true;
    float engageRPM = 1600;  ///< the clutch slips below this engine speed
    float receivedTorqueAsNM = 0, producedTorqueAsNM = 0;
    Motra_Event_Output outputEvent;

    void ReceiveOutput(const Motra_Output& output) { receivedTorqueAsNM = output.NM; }
    void OverrideInput(float targetInput);
    void DisableOverride() { overrideClutch = false; }
    void Reload() override;

    FIELDS(overrideClutch, clutchInput, clutchInputRaw, clutchInertia, automaticClutch, forceToPressClutch,
           pressClutchWhileShiftingGears, pressClutchWhileHandbraking, engageRPM, receivedTorqueAsNM,
           producedTorqueAsNM, outputEvent)

private:
    void FileInto(Motra_CarController& car) override;
    void OnPhysicsStep() override;
    void UpdateInput();
    float AutomaticTarget() const;
};
