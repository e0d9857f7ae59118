#pragma once

#include "engine/scene/Template.h"
#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"

class Motra_WheelCollider;

/// Swaps the wheels' models for one of the changeable wheels, which are modelled for the left side.
class Motra_VehicleUpgrade_WheelManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_WheelManager, Motra_UpgradeComponent)
public:
    int wheelIndex = -1;  ///< -1 is the vehicle's own
    Vec3 wheelScale{1};   ///< makes the list's wheels fill this vehicle's arches

    void Initialize() override;
    /// An index that names no wheel is logged, and changes nothing.
    void UpdateWheel(int index);
    bool UpdateWheelWithoutSave(int index);
    /// -1 unless the list has a wheel there.
    static int ValidWheel(int index);

    void ChangeWheels(const SceneObject* wheel, bool applyRadius);
    void CleanupInstantiatedWheels();
    void Restore() override;
    void CopyInto(Motra_CustomizationLoadout& loadout) const override { loadout.wheel = wheelIndex; }

    FIELDS(wheelIndex, wheelScale, instantiatedWheels_)

private:
    void OnDestroy() override;
    void Fit(Motra_WheelCollider& module, const SceneObject& wheel);

    std::vector<Ref<SceneObject>> instantiatedWheels_;
    std::map<Ref<Motra_WheelCollider>, float> ownRadii_;  ///< m, of the wheels whose radius was changed
};
