/*
 * Shows the state of the player's vehicle on the dashboard. Each late frame it fetches the active
 * vehicle, settles which panels are visible and, if there is a vehicle, updates the needle, lamps,
 * add-ons, readouts and gear controls. The methods for these use `carController` without testing
 * it, so they may run only after the check in `OnLateFrame`. Widgets that are not set are skipped.
 */
#include "vehicle/Scripts/UI/Motra_UIManager.h"

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"

namespace {

constexpr float kMilesPerKilometre = 0.62137097f;
constexpr Color kUnlit{0, 0, 0, 0.2f};

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLamp(Graphic* lamp, bool lit) {
    if (lamp) lamp->color = lit ? Colors::white : kUnlit;
}

void Write(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

// The needle's angle at first use becomes its rest angle, where -1 means not taken yet. Each value
// is then applied from that angle, not from the current one, so turns do not add up: from 30 with
// a multiplier of 0.05, an input of 2000 gives 130.
void Motra_UIManager::SpeedOMeter::Operate(float value) {
    if (!needle) return;
    Vec3 angles = needle->LocalEuler();
    float& angle = angles[static_cast<int>(turnAxis)];
    if (defRotation == -1) defRotation = angle;
    input = value;
    angle = currentRotation = defRotation + multiplierRotation * input;
    needle->SetLocalEuler(angles);
}

Motra_UIManager* Motra_UIManager::Instance() {
    static Ref<Motra_UIManager> instance;
    return Cached(instance, [] { return Scenes::Find<Motra_UIManager>(); });
}

// Reverse wins over neutral. Gears count from 0, so a `currentGear` of 0 reads "1".
std::string Motra_UIManager::GearName(const Motra_CarController& car) {
    if (car.direction != 1) return "R";
    return car.NGearNow ? "N" : std::to_string(car.currentGear + 1);
}

void Motra_UIManager::OnCreate() {
    // The prototype panel is hidden only if there is another to take its place.
    if (spawnVehicles) {
        Show(spawnVehicles, true);
        Show(spawnPrototypeVehicles, false);
    }
    // `ShowAddons` drives these bars by fill amount, so one without a fill mode gets one; a mode
    // already chosen is kept.
    for (Image* bar : {NOS.Get(), gas.Get()})
        if (bar && bar->fill == Fill::None) bar->fill = Fill::Rightwards;
}

void Motra_UIManager::OnEnable() {
    Motra_Events::Event_OnMotraUISpawned(*this);
    Motra_InputManager::OnOptions.Subscribe(this, &Self::ToggleOptions);
}

void Motra_UIManager::OnDisable() {
    Motra_Events::Event_OnMotraUIDestroyed(*this);
    Motra_InputManager::OnOptions.Unsubscribe(this);
}

// Closing the options closes the customization panel with them; opening them leaves it alone.
void Motra_UIManager::ToggleOptions() {
    if (!settings) return;
    settings->SetActive(!settings->IsActiveSelf());
    if (!settings->IsActiveSelf()) Show(customization, false);
}

void Motra_UIManager::OnLateFrame() {
    carController = MotraSceneManager().activePlayerVehicle;
    ShowPanels();
    if (!carController) return;
    speedometer.Operate(carController->engineRPM);
    ShowLamps();
    ShowAddons();
    ShowReadouts();
    ShowGearControls();
}

void Motra_UIManager::ShowPanels() const {
    const bool byTouch = MotraSettings().mobileControllerEnabled;
    // With this setting off, the panels stay as they are. The touch controls are switched only
    // while touch is in use.
    if (MotraSceneManager().disableUIWhenNoPlayerVehicle) {
        if (byTouch) Show(mobileControllers, carController != nullptr);
        Show(dashboard, carController != nullptr);
    }
    if (rebindInputsButton) rebindInputsButton->interactable = !byTouch;
}

// A vehicle without one of these modules leaves that module's lamps as they last were.
void Motra_UIManager::ShowLamps() const {
    if (const Motra_Stability* aids = carController->Stability()) {
        SetLamp(ESP, aids->ESPEngaged);
        SetLamp(ABS, aids->ABSEngaged);
        SetLamp(TCS, aids->TCSEngaged);
    }
    if (const Motra_Lights* lights = carController->Lights()) {
        SetLamp(headlights, lights->lowBeamHeadlights);
        SetLamp(left, lights->indicatorsLeft);
        SetLamp(right, lights->indicatorsRight);
    }
}

// A missing add-on empties its bar, and a missing recorder counts as neutral, so nothing lingers
// from the vehicle before.
void Motra_UIManager::ShowAddons() const {
    const Motra_OtherAddons* hub = carController->OtherAddonsManager();
    if (NOS) NOS->SetFillAmount(hub && hub->Nos() ? hub->Nos()->amount : 0);
    if (gas) gas->SetFillAmount(hub && hub->FuelTank() ? hub->FuelTank()->fuelTankFillAmount : 0);

    using Mode = Motra_Recorder::RecorderMode;
    const Mode mode = hub && hub->Recorder() ? hub->Recorder()->mode : Mode::Neutral;
    Show(recording, mode == Mode::Record);
    Show(replaying, mode == Mode::Play);
}

void Motra_UIManager::ShowReadouts() const {
    const bool inMiles = MotraSettings().useMPH;
    // The speed comes in km/h: 100 is written as 62 in miles.
    Write(speedText, Text::Fixed(carController->absoluteSpeed() * (inMiles ? kMilesPerKilometre : 1), 0));
    Write(speedUnitText, inMiles ? "MPH" : "KMH");
    Write(RPMText, Text::Fixed(carController->engineRPM, 0));
    Write(gearText, GearName(*carController));
}

void Motra_UIManager::ShowGearControls() const {
    using enum Motra_Gearbox::TransmissionType;
    const Motra_Gearbox* gearbox = carController->Gearbox();
    // Without a gearbox the type counts as automatic, for which all three controls are hidden.
    const auto type = gearbox ? gearbox->transmissionType : Automatic;
    Show(gearUp, type == Manual);
    Show(gearDown, type == Manual);
    Show(dnrp, type == Automatic_DNRP);
}
