#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"

class Motra_Axle;
class ParticleEmitter;
class Wheel;

/// Tunes suspension and camber, and colours the headlights and the tyre smoke. A setter does nothing on a vehicle that
/// lacks what it sets.
class Motra_VehicleUpgrade_CustomizationManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_CustomizationManager, Motra_UpgradeComponent)
public:
    Motra_CustomizationData customizationDataDefault;  ///< the vehicle's own values, taken once

    /// The loadout's own record, which the setters write.
    Motra_CustomizationData& customizationData();

    /// At the end of the frame, when the vehicle's modules have their own values in place.
    void Initialize() override { Start(InitializeDelayed()); }
    void Restore() override;
    void CopyInto(Motra_CustomizationLoadout&) const override {}
    /// Runs every setter.
    void Apply(Motra_CustomizationData values);
    void Repair();

    void SetHeadlightsColor(Color color);
    void SetSmokeColor(Color color);
    void SetFrontCambers(float camberAngle) { SetCambers(End::Front, camberAngle); }
    void SetRearCambers(float camberAngle) { SetCambers(End::Rear, camberAngle); }
    void SetFrontSuspensionsTargetPos(float targetPosition) { SetTargetPos(End::Front, targetPosition); }
    void SetRearSuspensionsTargetPos(float targetPosition) { SetTargetPos(End::Rear, targetPosition); }
    void SetAllSuspensionsTargetPos(float targetPosition);
    void SetFrontSuspensionsDistances(float distance) { SetDistances(End::Front, distance); }
    void SetRearSuspensionsDistances(float distance) { SetDistances(End::Rear, distance); }
    void SetFrontSuspensionsSpringForce(float targetValue) { SetSpringForce(End::Front, targetValue); }
    void SetRearSuspensionsSpringForce(float targetValue) { SetSpringForce(End::Rear, targetValue); }
    void SetFrontSuspensionsSpringDamper(float targetValue) { SetSpringDamper(End::Front, targetValue); }
    void SetRearSuspensionsSpringDamper(float targetValue) { SetSpringDamper(End::Rear, targetValue); }

    FIELDS(customizationDataDefault)

private:
    enum class End { Front, Rear };
    /// One axle's share of a record.
    struct AxleValues {
        float &camber, &target, &distance, &spring, &damper;
    };
    static AxleValues ValuesOf(Motra_CustomizationData& record, End end);

    void OnFirstFrame() override { hasBegun_ = true; }
    Routine InitializeDelayed();
    void TakeOwnValues();
    void TakeOwnColors();

    Motra_Axle* AxleAt(End end) const;
    bool HasBothWheels(End end) const;
    /// False without that axle.
    bool SetOnWheels(End end, float Wheel::*setting, float value) const;
    void Store(float& field, float value);
    void SetCambers(End end, float degrees);
    void SetTargetPos(End end, float extension);
    void SetDistances(End end, float distance);
    void SetSpringForce(End end, float spring);
    void SetSpringDamper(End end, float damper);

    Motra_CustomizationData unattached_;  ///< takes the values on a vehicle without a customizer
    bool hasBegun_ = false;
    std::map<Ref<ParticleEmitter>, Color> ownSmoke_;
};
