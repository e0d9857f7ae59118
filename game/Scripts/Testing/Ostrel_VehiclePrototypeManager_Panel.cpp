/*
 * Gives the vehicle bench its input and its debug panel. The first frame fills the dropdown, finds
 * the label and spawns the first vehicle; after that each frame reads the keys and then, if the
 * panel is showing, rewrites the text. Keys come first, so the readout already describes a car
 * spawned in the same frame.
 */
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Testing/Ostrel_VehiclePrototypeManager.h"
#include "game/Scripts/Testing/Ostrel_VehicleTelemetry.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

namespace {

/// "2 / 7": the count includes reverse.
std::string GearCaption(const Motra_CarController& car) {
    // Reverse is tested before neutral and wins if both are set. `currentGear` counts from 0, so 1
    // is shown as "2"; with six ratios the caption is "2 / 7".
    const std::string gear = car.reversingNow ? "R" : car.NGearNow ? "N" : std::to_string(car.currentGear + 1);
    return gear + " / " + (car.Gearbox() ? std::to_string(car.Gearbox()->gearRatios.size() + 1) : "");
}

}  // namespace

void Ostrel_VehiclePrototypeManager::OnFirstFrame() {
    // Filled before the first spawn, because `SpawnVehicle` selects the new index in the dropdown
    // and needs the options there.
    if (vehicleDropdown) FillDropdown();
    // The search includes inactive objects, since the panel may start hidden.
    if (debugPanel && !debugText) debugText = debugPanel->GetInChildren<Label>(Search::InactiveToo);
    if (autoSpawnOnStart && !vehiclePrefabs.empty()) SpawnVehicle(0);
    if (showDebugOnStart) ShowDebugInfo(true);
}

void Ostrel_VehiclePrototypeManager::OnFrame() {
    HandleKeys();
    // `ShowReadout` uses the controller and the label without testing them, so this condition must
    // keep both checks. It also spares the formatting while the panel is hidden.
    if (currentController && debugText && debugPanel && debugPanel->IsActive()) ShowReadout();
}

void Ostrel_VehiclePrototypeManager::FillDropdown() {
    std::vector<std::string> names;
    // "Ostrel_City_Van" is listed as "City Van". An empty entry shows as "-" and keeps its place,
    // so that option numbers match the template indices.
    for (const Shared<Template>& prefab : vehiclePrefabs)
        names.push_back(prefab ? Text::Replace(Text::Replace(prefab->Name(), "Ostrel_", ""), "_", " ") : "-");
    vehicleDropdown->SetOptions(std::move(names));
    vehicleDropdown->onChanged.Subscribe(this, [this](int index) { SpawnVehicle(index); });
}

void Ostrel_VehiclePrototypeManager::HandleKeys() {
    constexpr std::string_view kDigits = "123456789";
    // Key "1" stands for index 0. With three vehicles just the keys 1 to 3 are read; from the
    // tenth vehicle on, T, Y or the dropdown is needed.
    for (int i = 0; i < std::min<int>(kDigits.size(), GetVehicleCount()); ++i)
        if (Input::KeyPressed(kDigits.substr(i, 1))) SpawnVehicle(i);
    if (Input::KeyPressed("T")) SpawnPreviousVehicle();
    if (Input::KeyPressed("Y")) SpawnNextVehicle();
    if (Input::KeyPressed("R")) FlipVehicle();
    if (Input::KeyPressed("H")) RepairVehicle();
    if (Input::KeyPressed("K")) ToggleDamage();
    if (Input::KeyPressed("Tab")) ToggleDebugInfo();
    if (Input::KeyPressed("G")) ToggleTelemetry();
}

void Ostrel_VehiclePrototypeManager::ShowDebugInfo(bool show) {
    if (debugPanel) debugPanel->SetActive(show);
}

void Ostrel_VehiclePrototypeManager::ShowReadout() {
    using Text::Fixed;
    const Motra_CarController& car = *currentController;
    readout_.clear();
    const auto out = std::back_inserter(readout_);
    // The value is formatted before the call returns, so a view of a temporary string is enough.
    const auto line = [&](const char* name, std::string_view value, const char* unit = "") {
        fmt::format_to(out, "<color=#00FF00>{}:</color> {}{}\n", name, value, unit);
    };
    fmt::format_to(out, "<b>VEHICLE DEBUG INFO</b>\n<color=#FFFF00>{}</color>\n\n",
                   Ostrel_Bench::PlainName(car.Object()));
    line("Speed", Fixed(car.speed, 1), " km/h");
    line("RPM", Fixed(car.engineRPM, 0) + " / " + Fixed(car.maxEngineRPM, 0));
    line("Gear", GearCaption(car));
    readout_ += '\n';
    line("Throttle", Fixed(car.throttleInput_V, 2));
    line("Brake", Fixed(car.brakeInput_V, 2));
    line("Steer", Fixed(car.steerInput_V, 2));
    line("Handbrake", Fixed(car.handbrakeInput_V, 2));
    readout_ += '\n';
    // Computed from the car itself, so it does not depend on a recording.
    line("Slip Angle", Fixed(Ostrel_VehicleTelemetry::SlipAngleOf(car), 1), "°");
    line("Engine Torque", Fixed(car.producedEngineTorque, 0), " Nm");
    // The length of the body's full velocity, vertical motion included, in m/s; 20 m/s corresponds
    // to 72 km/h.
    line("Velocity", Fixed(Length(car.Rigid().Velocity()), 1), " m/s");
    readout_ += "\n<color=#AAAAAA>Press Tab to hide</color>";
    debugText->SetText(readout_);
}
