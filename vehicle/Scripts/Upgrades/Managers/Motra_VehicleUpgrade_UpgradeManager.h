/*
 * Gives access to the engine, brake, handling and speed upgrades and passes each change to shared
 * code that works on their common base. The getters supply the items, so the levels are read from
 * the items themselves and no second copy can drift from them. Single steps are recorded; setting
 * a level directly is not.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Brake.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Engine.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Handling.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Speed.h"

/// Holds the four performance upgrades.
class Motra_VehicleUpgrade_UpgradeManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_UpgradeManager, Motra_UpgradeComponent)
public:
    // Returns a reference, so callers use the item without a null test.
    Motra_VehicleUpgrade_Engine& Engine() const { return FindOrAddItem(engine_, "Engine"); }
    Motra_VehicleUpgrade_Brake& Brake() const { return FindOrAddItem(brake_, "Brake"); }
    Motra_VehicleUpgrade_Handling& Handling() const { return FindOrAddItem(handling_, "Handling"); }
    Motra_VehicleUpgrade_Speed& Speed() const { return FindOrAddItem(speed_, "Speed"); }

    // Read through the getter, so asking for a level also goes through the lookup of the item.
    int EngineLevel() const { return Engine().Level(); }
    int BrakeLevel() const { return Brake().Level(); }
    int HandlingLevel() const { return Handling().Level(); }
    int SpeedLevel() const { return Speed().Level(); }

    /// By one level; at the top nothing happens.
    void UpgradeEngine() { Raise(Engine()); }
    void UpgradeBrake() { Raise(Brake()); }
    void UpgradeHandling() { Raise(Handling()); }
    void UpgradeSpeed() { Raise(Speed()); }

    // Takes the level to reach, not a number of steps. SetLevel ignores one above the top, so 9 on
    // an item at level 2 leaves it at 2, and that level's value is written again.
    void UpgradeEngineWithoutSave(int level) { Apply(Engine(), level); }
    void UpgradeBrakeWithoutSave(int level) { Apply(Brake(), level); }
    void UpgradeHandlingWithoutSave(int level) { Apply(Handling(), level); }
    void UpgradeSpeedWithoutSave(int level) { Apply(Speed(), level); }

    void Initialize() override;
    void Restore() override;
    void CopyInto(Motra_CustomizationLoadout& loadout) const override;

private:
    void Raise(Motra_VehicleUpgrade_Performance& item);
    // Static, since it needs only the item; recording is left to the caller.
    static void Apply(Motra_VehicleUpgrade_Performance& item, int level);

    // Mutable because the const getters pass these on to be filled in.
    mutable Ref<Motra_VehicleUpgrade_Engine> engine_;
    mutable Ref<Motra_VehicleUpgrade_Brake> brake_;
    mutable Ref<Motra_VehicleUpgrade_Handling> handling_;
    mutable Ref<Motra_VehicleUpgrade_Speed> speed_;
};
