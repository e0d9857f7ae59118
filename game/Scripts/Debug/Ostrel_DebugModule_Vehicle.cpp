/*
 * Shows the state of the player's car and turns the tab's buttons, sliders and toggles into
 * changes on that car. The car, its tank and its nitrous are looked up through the debug panel on
 * each use, because the car can be replaced during play, so the actions test for null first. Setup
 * fills the controls before binding them; after that OnModuleUpdate watches for a different car
 * and puts the cheat controls back.
 */
#include "game/Scripts/Debug/Ostrel_DebugModule_Vehicle.h"

#include "engine/core/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"

using namespace Ostrel_DebugControls;
using Ostrel::DebugLog;

namespace {

constexpr float kRefreshInterval = 0.25f;  // s
constexpr float kFullHealth = Ostrel_Player::kFullHealth;

// From the car on, each lookup gives null when the one before it does, so a caller that needs the
// tank tests the tank alone.
Ostrel_Player* Player() { return Ostrel_DebugPanel::LocalPlayer(); }
Motra_CarController* Car() { return Ostrel_DebugPanel::CurrentVehicle(); }
Motra_OtherAddons* Addons() { return Car() ? Car()->OtherAddonsManager() : nullptr; }
Motra_FuelTank* Tank() { return Addons() ? Addons()->FuelTank() : nullptr; }
Motra_Nos* Nitrous() { return Addons() ? Addons()->Nos() : nullptr; }

std::string DescribeVehicle(const Motra_CarController& car, const Motra_FuelTank* tank) {
    return fmt::format("Vehicle: {}\nSpeed: {} km/h\nRPM: {:.0f} / {:.0f}\nGear: {}\nFuel: {:.1f}L / {:.1f}L",
                       car.Object().name, Text::Fixed(car.speed, 1), car.engineRPM, car.maxEngineRPM, car.currentGear,
                       tank ? tank->fuelTankCapacity : 0, tank ? tank->fuelTankCapacityDefault : 0);
}

std::string DescribeBody(const Motra_CarController& car) {
    const Body& body = car.Rigid();
    const Vec3 at = car.Object().Position();
    return fmt::format(
        "Mass: {:.0f} kg\nVelocity: {:.1f} m/s\nAngular Velocity: {:.1f} rad/s\nGrounded: {}\nPosition: ({}, {}, {})",
        body.mass, Length(body.Velocity()), Length(body.AngularVelocity()), car.IsGrounded() ? "Yes" : "No",
        Text::Fixed(at.x, 1), Text::Fixed(at.y, 1), Text::Fixed(at.z, 1));
}

}  // namespace

void Ostrel_DebugModule_Vehicle::OnInitialize() {
    moduleName = "Vehicle";
    // SpawnVehicle takes an index into playerVehicles, so the dropdown's choice goes through
    // vehicleRows_ first. An entry without a vehicle has no name to offer.
    if (const Ostrel_PlayerVehicles* catalogue = Ostrel_PlayerVehicles::Instance())
        vehicleRows_ = ListNamed(vehicleDropdown, catalogue->playerVehicles,
                                 [](const auto& entry) { return entry.vehicle ? &entry.vehicle->Name() : nullptr; });
    ResetCheatControls();
    BindControls();
}

void Ostrel_DebugModule_Vehicle::BindControls() {
    OnClick(spawnVehicleButton, this, [this] { debugPanel->SpawnVehicle(Chosen(vehicleDropdown, vehicleRows_)); });
    OnClick(resetPositionButton, this, &Self::ResetVehiclePosition);
    OnClick(flipVehicleButton, this, &Self::FlipVehicle);
    OnClick(repairButton, this, [this] {
        RepairVehicle();
        if (healthSlider) healthSlider->SetValue(kFullHealth);
    });
    // Each slider has two handlers, one for the car and one for the label. Without a player or an
    // engine the first does nothing, while the label still follows the slider.
    OnChange(healthSlider, this, &Self::SetVehicleHealth);
    OnChange(healthSlider, this, &Self::ShowHealth);
    OnChange(torqueSlider, this, &Self::SetTorqueMultiplier);
    OnChange(torqueSlider, this, &Self::ShowTorque);
    OnChange(invincibleToggle, this, &Self::SetInvincible);
    OnChange(unlimitedFuelToggle, this, &Self::SetUnlimitedFuel);
    OnChange(unlimitedNosToggle, this, &Self::SetUnlimitedNos);
    OnChange(shadowsToggle, this, &Ostrel::SetShadows);
}

void Ostrel_DebugModule_Vehicle::ResetCheatControls() {
    SetUp(healthSlider, 1, kFullHealth, kFullHealth);
    ShowHealth(kFullHealth);
    SetUp(torqueSlider, 0.5f, 3, 1);
    ShowTorque(1);
    for (Toggle* cheat : {invincibleToggle, unlimitedFuelToggle, unlimitedNosToggle}) Mirror(cheat, false);
}

void Ostrel_DebugModule_Vehicle::ShowHealth(float health) {
    Write(healthText, fmt::format("Health: {}%", RoundToInt(health)));
}

void Ostrel_DebugModule_Vehicle::ShowTorque(float multiplier) {
    Write(torqueText, fmt::format("Torque: {:.1f}x", multiplier));
}

void Ostrel_DebugModule_Vehicle::OnModuleUpdate() {
    if (!updateTimer.Tick(kRefreshInterval)) return;
    Motra_CarController* car = Car();
    // The exchange stores the new car and compares the old one in one step, so the controls are
    // reset once per change, also when the car goes away. A reset on every tick would undo the
    // user's settings.
    if (std::exchange(shownVehicle_, car) != car) ResetCheatControls();
    Mirror(shadowsToggle, Ostrel::GetShadows());
    Write(vehicleInfoText, car ? DescribeVehicle(*car, Tank()) : "No vehicle active");
    Write(physicsInfoText, car ? DescribeBody(*car) : "");
}

// Keeps only the heading: a car on its roof that faces 90 degrees comes back level, still facing
// 90.
void Ostrel_DebugModule_Vehicle::FlipVehicle() {
    constexpr Vec3 kLift{0, 2, 0};
    if (!Car()) return;
    const SceneObject& body = Car()->Object();
    Motra::Transport(Car(), body.Position() + kLift, FromEuler({0, body.Euler().y, 0}));
    DebugLog("Vehicle flipped upright");
}

void Ostrel_DebugModule_Vehicle::ResetVehiclePosition() {
    if (!Player()) return DebugLog("No player vehicle found");
    Player()->HardResetVehicle();
    DebugLog("Vehicle position reset to spawn point");
}

void Ostrel_DebugModule_Vehicle::RepairVehicle() {
    if (!Player()) return DebugLog("Cannot repair vehicle - player not found");
    Ostrel::RepairVehicle(Player());
}

// Clamp returns the bound itself for anything at or above it, so the exact comparison holds: 120
// becomes 100 and repairs the car, while 99.5 is only stored.
void Ostrel_DebugModule_Vehicle::SetVehicleHealth(float health) {
    if (!Player()) return DebugLog("No player vehicle found");
    health = Clamp(health, 0, kFullHealth);
    if (health == kFullHealth)
        Ostrel::RepairVehicle(Player());
    else
        Player()->health = health;
    DebugLog("Vehicle health set to: {}", health);
}

void Ostrel_DebugModule_Vehicle::SetInvincible(bool on) {
    if (!Player()) return DebugLog("Cannot set invincibility - player not found");
    Player()->SetInvincibleMode(on);
    DebugLog("Vehicle invincibility: {}", Text::Of(on));
}

// try_emplace stores the torque only if this car has no entry yet, and otherwise gives back the
// stored one, so multipliers do not compound. From 300 N m, 2 gives 600 and a following 0.5 gives
// 150, not 300.
void Ostrel_DebugModule_Vehicle::SetTorqueMultiplier(float multiplier) {
    Motra_Engine* engine = Car() ? Car()->Engine() : nullptr;
    if (!engine) return;
    const float original = originalTorqueValues_.try_emplace(Car(), engine->maximumTorqueAsNM).first->second;
    engine->maximumTorqueAsNM = original * multiplier;
    DebugLog("Torque multiplier set to: {}", multiplier);
}

// Both burn rates go to 0 after the refill. Switching off takes the rates from a
// default-constructed tank, so none are remembered per car, and leaves the fuel level where it is.
void Ostrel_DebugModule_Vehicle::SetUnlimitedFuel(bool on) {
    Motra_FuelTank* tank = Tank();
    if (!tank) return;
    if (on) tank->Refill();
    const Motra_FuelTank defaults;
    tank->baseLitersPerHour = on ? 0 : defaults.baseLitersPerHour;
    tank->maxLitersPerHour = on ? 0 : defaults.maxLitersPerHour;
    DebugLog("Unlimited fuel: {}", Text::Of(on));
}

// Works through regeneration and leaves consumption alone: the timer is set to durationTime, the
// regeneration time to 0 and its rate to 100. Switching off restores the last two from a
// default-constructed object.
void Ostrel_DebugModule_Vehicle::SetUnlimitedNos(bool on) {
    constexpr float kFasterThanItDrains = 100;
    Motra_Nos* nitrous = Nitrous();
    if (!nitrous) return;
    if (on) nitrous->timer = nitrous->durationTime;
    const Motra_Nos defaults;
    nitrous->regenerateTime = on ? 0 : defaults.regenerateTime;
    nitrous->regenerateRate = on ? kFasterThanItDrains : defaults.regenerateRate;
    DebugLog("Unlimited NOS: {}", Text::Of(on));
}
