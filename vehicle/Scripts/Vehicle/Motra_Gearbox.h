#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Event/Motra_Output.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

/// Multiplies the clutch's torque by the ratio of the gear and shares it among the differentials.
class Motra_Gearbox : public Motra_Component {
    COMPONENT(Motra_Gearbox, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kGearbox;
    /// For `ShiftToGear`.
    static constexpr int kReverse = -1;

    enum class GearState { Park, InReverseGear, Neutral, InForwardGear };
    enum class TransmissionType { Manual, Automatic, Automatic_DNRP };
    enum class SemiAutomaticDNRPGear { D, N, R, P };
    struct CurrentGearState {
        GearState gearState = GearState::InForwardGear;
        FIELDS(gearState)
    };

    bool overrideGear = false;
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
    int currentGear = 0;  ///< from 0; reverse uses the first ratio too
    float gearInput = 0;  ///< 1 while a gear is engaged
    bool forceToNGear = false, forceToRGear = false;
    CurrentGearState currentGearState;
    GearState defaultGearState = GearState::InForwardGear;
    std::vector<float> targetSpeeds;  ///< km/h at full revs in each gear, as last found

    float shiftingTime = 0.2f;  ///< s
    bool shiftingNow = false;
    bool dontShiftTimer = true;  ///< the automatic holds each gear for a second
    float lastTimeShifted = 0;   ///< s that are left of that hold

    bool automaticTransmission = true;  ///< for menus; the gearbox goes by `transmissionType`
    TransmissionType transmissionType = TransmissionType::Automatic;
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;
    float shiftThreshold = 0.8f;  ///< share of a gear's target speed that an up-shift needs
    float shiftUpRPM = 5500, shiftDownRPM = 2750;

    float receivedTorqueAsNM = 0, producedTorqueAsNM = 0;
    Motra_Event_Output outputEvent;

    bool IsIn(GearState state) const { return currentGearState.gearState == state; }
    /// The lever is in use and stands on P.
    bool IsParked() const;
    /// 1 without ratios.
    float CurrentRatio() const { return RatioOf(currentGear); }
    float LastRatio() const { return RatioOf(GearCount() - 1); }
    /// The output shaft's speed at full revs in each gear; 0 without an engine.
    std::vector<float> GearRPMs() const;
    const std::vector<float>& FindTargetSpeed();
    /// The lowest gear that can go faster than the vehicle does; 0 if none can.
    int FindEligibleGear();

    /// None of these acts during a shift.
    void ShiftUp();
    void ShiftDown();
    void ShiftReverse();
    void ShiftToGear(int gear);
    /// Into neutral, or out of it.
    void ShiftToN();

    void ReceiveOutput(const Motra_Output& output) { receivedTorqueAsNM = output.NM; }
    void OverrideGear(int targetGear, float targetGearInput, GearState gearState);
    void DisableOverride() { overrideGear = false; }
    /// Stock ratios for 1 to 8 gears; zeros for more.
    void InitGears(int totalGears);
    void Reload() override;

    FIELDS(overrideGear, gearRatios, currentGear, gearInput, forceToNGear, forceToRGear, currentGearState,
           defaultGearState, targetSpeeds, shiftingTime, shiftingNow, dontShiftTimer, lastTimeShifted,
           automaticTransmission, transmissionType, automaticGearSelector, shiftThreshold, shiftUpRPM, shiftDownRPM,
           receivedTorqueAsNM, producedTorqueAsNM, outputEvent)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void UpdateGearState();
    void ShiftAutomatically();
    Routine Shift(int gear);

    int GearCount() const { return static_cast<int>(gearRatios.size()); }
    int NearestGear(int gear) const { return std::max(0, std::min(gear, GearCount() - 1)); }
    float RatioOf(int gear) const { return gearRatios.empty() ? 1 : gearRatios[NearestGear(gear)]; }
    bool SelectorAllows(SemiAutomaticDNRPGear position) const;
};
