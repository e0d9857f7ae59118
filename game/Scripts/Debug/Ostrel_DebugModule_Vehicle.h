#pragma once

#include "game/Scripts/Debug/Ostrel_DebugModule.h"

class Motra_CarController;

/// Readouts of the player's car, and cheats on it.
class Ostrel_DebugModule_Vehicle : public Ostrel_DebugModule {
    COMPONENT(Ostrel_DebugModule_Vehicle, Ostrel_DebugModule)
public:
    Ref<Dropdown> vehicleDropdown;
    Ref<Button> spawnVehicleButton, resetPositionButton, repairButton, flipVehicleButton;
    Ref<Slider> healthSlider, torqueSlider;
    Ref<Label> healthText, torqueText;
    Ref<Toggle> invincibleToggle, unlimitedFuelToggle, unlimitedNosToggle, shadowsToggle;
    Ref<Label> vehicleInfoText, physicsInfoText;

    void FlipVehicle();
    void ResetVehiclePosition();
    void RepairVehicle();
    /// Below 100 it sets the number alone: nothing is dented or wrecked.
    void SetVehicleHealth(float health);
    void SetInvincible(bool on);
    /// Of the torque that the car had before the first call.
    void SetTorqueMultiplier(float multiplier);
    void SetUnlimitedFuel(bool on);
    void SetUnlimitedNos(bool on);

    FIELDS(vehicleDropdown, spawnVehicleButton, resetPositionButton, repairButton, flipVehicleButton, healthSlider,
           torqueSlider, healthText, torqueText, invincibleToggle, unlimitedFuelToggle, unlimitedNosToggle,
           shadowsToggle, vehicleInfoText, physicsInfoText)

private:
    void OnInitialize() override;
    void OnModuleUpdate() override;
    void BindControls();
    void ShowHealth(float health);
    void ShowTorque(float multiplier);
    /// Entering or leaving a room gives the player a new car, which has none of the cheats.
    void ResetCheatControls();

    std::vector<int> vehicleRows_;
    std::map<Ref<Motra_CarController>, float> originalTorqueValues_;  ///< N m
    Ref<Motra_CarController> shownVehicle_;
};
