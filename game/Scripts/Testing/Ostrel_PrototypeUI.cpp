/*
 * Turns keys and a dropdown into calls on the runner, and writes the current car's state to a
 * label. The runner's `CurrentIndex` is the one truth about the choice: after a spawn or a refused
 * selection the dropdown is set back to it. Keys and readout are handled once per frame while the
 * interface is visible.
 */
#include "game/Scripts/Testing/Ostrel_PrototypeUI.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

void Ostrel_PrototypeUI::OnFirstFrame() {
    if (!runner) runner = Ostrel_PrototypeRunner::Instance();
    if (!runner) {
        Ostrel::DebugLogError("PrototypeUI: No Runner found!");
        return SetEnabled(false);
    }
    // Filling reads the current index and the subscription brings later ones, so it does not
    // matter whether the runner has already spawned its first vehicle.
    if (vehicleSelector) FillSelector();
    runner->OnVehicleSpawned.Subscribe(this, &Self::HandleVehicleSpawned);
}

void Ostrel_PrototypeUI::FillSelector() {
    std::vector<std::string> names;
    // An empty entry keeps its place in the list, so that an option's number is also its index in
    // `vehiclePrefabs`.
    for (const Shared<Template>& prefab : runner->vehiclePrefabs) names.push_back(prefab ? prefab->Name() : "null");
    vehicleSelector->SetOptions(std::move(names));
    vehicleSelector->SetValueSilently(runner->CurrentIndex);
    vehicleSelector->onChanged.Subscribe(this, [this](int index) {
        if (runner) runner->SpawnVehicle(index);
        HandleVehicleSpawned();  // also takes back a choice that was refused
    });
}

void Ostrel_PrototypeUI::HandleVehicleSpawned() {
    // Set silently, because `onChanged` would spawn the vehicle again.
    if (vehicleSelector && runner) vehicleSelector->SetValueSilently(runner->CurrentIndex);
}

void Ostrel_PrototypeUI::OnFrame() {
    if (Input::KeyPressed("Tab")) {
        isVisible = !isVisible;
        if (rootCanvasObject) rootCanvasObject->SetActive(isVisible);
    }
    if (!isVisible || !runner) return;
    HandleKeys();
    if (telemetryText) ShowReadout();
}

void Ostrel_PrototypeUI::HandleKeys() {
    constexpr float kSlowMotion = 0.3f;
    if (Input::KeyPressed("=") || Input::KeyPressed("Keypad +")) runner->SpawnNext();
    if (Input::KeyPressed("-") || Input::KeyPressed("Keypad -")) runner->SpawnPrevious();
    if (Input::KeyPressed("R")) runner->RepairVehicle();
    if (Input::KeyPressed("F")) runner->FlipVehicle();
    // Spawning the current index again swaps the car for a fresh one at the spawn point.
    if (Input::KeyPressed("Space")) runner->SpawnVehicle(runner->CurrentIndex);
    // Set in each frame that the interface is visible, so letting go of the key restores normal
    // speed, and a scale set elsewhere does not last.
    runner->SetTimeScale(Input::KeyHeld("Left Shift") ? kSlowMotion : 1);
}

void Ostrel_PrototypeUI::ShowReadout() {
    const Motra_CarController* car = runner->CurrentVehicle;
    if (!car) return telemetryText->SetText("No Vehicle Selected");

    readout_.clear();
    const auto out = std::back_inserter(readout_);
    const auto line = [&](const char* name, float value, int decimals, const char* unit = "") {
        fmt::format_to(out, "<b>{}:</b> {}{}\n", name, Text::Fixed(value, decimals), unit);
    };
    fmt::format_to(out, "<color=orange>{}</color>\n", car->Object().name);
    line("Speed", car->speed, 0, " km/h");
    line("RPM", car->engineRPM, 0);
    line("Gear", car->currentGear, 0);
    line("Throttle", car->throttleInput_V, 2);
    line("Brake", car->brakeInput_V, 2);
    line("Steer", car->steerInput_V, 2);
    line("Clutch", car->clutchInput_V, 2);
    // A car without a damage module simply has no such line.
    if (const Motra_Damage* damage = car->Damage())
        fmt::format_to(out, "<b>Damage Status:</b> {}\n", damage->repaired ? "Intact" : "Damaged");
    telemetryText->SetText(readout_);
}
