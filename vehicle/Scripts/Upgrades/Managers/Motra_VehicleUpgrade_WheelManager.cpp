/*
 * Replaces the visible wheels by copies of a listed wheel and can fit the colliders' radius to it.
 * An index is checked, then ChangeWheels clears the former copies, hides each wheel's own model
 * parts, adds a copy and exchanges the radius. The first radius of each collider is kept in
 * `ownRadii_`, so Restore can undo any number of changes.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_WheelManager.h"

#include "engine/core/Log.h"
#include "vehicle/Data/Motra_ChangableWheels.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// Works at every depth but leaves the object itself as it is, so a wheel model stays active as the
// parent of the copy.
void SetAllBelowActive(const SceneObject& object, bool active) {
    for (SceneObject* child : object.Children()) {
        child->SetActive(active);
        SetAllBelowActive(*child, active);
    }
}

/// Sets the radius that the tyre has when it is inflated, and gives the former one.
float ExchangeRadius(Motra_WheelCollider& module, float radius) {
    // While the tyre is deflated the collider holds the reduced radius and `defRadius` the full
    // one. With a multiplier of 0.8, a new radius of 0.4 puts 0.4 in `defRadius` and 0.32 in the
    // collider.
    float& actual = module.WheelCollider()->radius;
    const float former = module.deflated ? module.defRadius : actual;
    module.defRadius = module.deflated ? radius : -1;
    actual = module.deflated ? radius * module.deflatedRadiusMultiplier : radius;
    return former;
}

}  // namespace

int Motra_VehicleUpgrade_WheelManager::ValidWheel(int index) {
    const auto& wheels = MotraChangableWheels().wheels;
    // The range is tested first, so the list isn't read at an index outside it.
    return ValidIndex(wheels, index) != -1 && wheels[index].wheel ? index : -1;
}

void Motra_VehicleUpgrade_WheelManager::Initialize() {
    // A saved index that names no wheel becomes -1 here, which restores the vehicle's own wheels
    // instead of logging an error.
    if (const Motra_CustomizationLoadout* loadout = Loadout()) UpdateWheelWithoutSave(ValidWheel(loadout->wheel));
}

void Motra_VehicleUpgrade_WheelManager::UpdateWheel(int index) {
    if (UpdateWheelWithoutSave(index)) Record();
}

bool Motra_VehicleUpgrade_WheelManager::UpdateWheelWithoutSave(int index) {
    const auto& wheels = MotraChangableWheels().wheels;
    if (index == -1) {
        Restore();
    } else if (ValidIndex(wheels, index) == -1) {
        Log::Error("Motra_ChangableWheels doesn't have wheelIndex {}", index);
    } else if (!wheels[index].wheel) {
        Log::Error("Motra_ChangableWheels wheel at index {} is null", index);
    } else {
        wheelIndex = index;
        ChangeWheels(&wheels[index].wheel->Root(), true);
    }
    // With wheel 2 fitted, a missing index 9 leaves `wheelIndex` at 2 and gives false, so
    // UpdateWheel records nothing.
    return wheelIndex == index;
}

void Motra_VehicleUpgrade_WheelManager::ChangeWheels(const SceneObject* wheel, bool applyRadius) {
    // Returns before the cleanup, so a missing or inactive wheel leaves the present copies in
    // place.
    if (!wheel || !wheel->IsActiveSelf()) return;
    CleanupInstantiatedWheels();
    // Scaled as the copy's height is, so that the collider matches what is seen.
    const float radius = Motra_GetBounds::MaxBoundsExtent(*wheel) * wheelScale.y;
    for (Motra_WheelCollider* module : Car().AllWheelColliders()) {
        if (!module->wheelModel) continue;
        Fit(*module, *wheel);
        // The radius is exchanged every time, but try_emplace keeps the first entry. Going from
        // 0.35 to 0.4 and then 0.45 still leaves 0.35 to restore.
        if (applyRadius && module->WheelCollider()) ownRadii_.try_emplace(module, ExchangeRadius(*module, radius));
    }
}

void Motra_VehicleUpgrade_WheelManager::Fit(Motra_WheelCollider& module, const SceneObject& wheel) {
    // Must come before the copy is made, which hangs below the same model and would be hidden too.
    SetAllBelowActive(*module.wheelModel, false);
    SceneObject& copy = wheel.Clone({.parent = module.wheelModel});
    // A positive x is the right side, where a left-side wheel has to be mirrored to face outwards.
    const float mirror = module.Object().LocalPosition().x > 0 ? -1 : 1;
    copy.SetLocalPose({});
    copy.SetLocalScale(copy.LocalScale() * wheelScale * Vec3(mirror, 1, 1));
    copy.SetLayerWithChildren(Car().Object().Layer());
    instantiatedWheels_.push_back(&copy);
}

void Motra_VehicleUpgrade_WheelManager::CleanupInstantiatedWheels() {
    // The member is emptied before anything is destroyed, so it never lists a copy that is gone.
    for (SceneObject* copy : std::exchange(instantiatedWheels_, {})) DestroyNow(copy);
}

void Motra_VehicleUpgrade_WheelManager::Restore() {
    wheelIndex = -1;
    CleanupInstantiatedWheels();
    for (const Motra_WheelCollider* module : Car().AllWheelColliders())
        if (module->wheelModel) SetAllBelowActive(*module->wheelModel, true);
    // Emptying the map lets the next change note the radii afresh. A collider that no longer
    // exists is skipped.
    for (const auto& [module, radius] : std::exchange(ownRadii_, {}))
        if (module) ExchangeRadius(*module, radius);
}

void Motra_VehicleUpgrade_WheelManager::OnDestroy() {
    // The copies are children of the wheel models, not of this component, so they are removed
    // here.
    for (SceneObject* copy : instantiatedWheels_) Destroy(copy);
}
