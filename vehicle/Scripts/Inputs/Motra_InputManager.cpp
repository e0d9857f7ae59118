/*
 * Connects the maps of the input actions to the driving sample and to the static events. OnEnable
 * enables the actions and attaches three maps: axes are remembered and polled in each frame, while
 * buttons are subscribed and raise events when they are pressed. OnFrame then refills the sample
 * from the touch controls or the devices, unless it is overridden. OnDisable undoes all of this,
 * whereas a pause of the app only switches the actions off and on.
 */
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"

#include "engine/core/Log.h"
#include "vehicle/Data/Motra_InputActions.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Inputs/Motra_MobileInputs.h"

namespace {

constexpr std::string_view DRIVING_MAP_NAME = "Vehicle", CAMERA_MAP_NAME = "Camera", REPLAY_MAP_NAME = "Optional";

// Each row ties an action's name to the field it fills. ReadDevices writes through the member
// pointer, so another axis needs only another row.
constexpr std::pair<std::string_view, float Motra_Inputs::*> kAxes[] = {
    {"Throttle", &Motra_Inputs::throttleInput}, {"Brake", &Motra_Inputs::brakeInput},
    {"Steering", &Motra_Inputs::steerInput},    {"Handbrake", &Motra_Inputs::handbrakeInput},
    {"NOS", &Motra_Inputs::nosInput},           {"Clutch", &Motra_Inputs::clutchInput}};

// The position is the gear number that is raised: "Gear_1" stands at 0 and "Gear_6" at 5.
constexpr std::string_view kForwardGears[] = {"Gear_1", "Gear_2", "Gear_3", "Gear_4", "Gear_5", "Gear_6"};

}  // namespace

void Motra_InputManager::OnCreate() {
    if (Existing() == this) Object().KeepAcrossLoads();
}

void Motra_InputManager::OnEnable() {
    // A second manager stops here with actions_ still null, so it subscribes to nothing and no
    // button raises its event twice.
    if (Existing() != this) return;
    actions_ = Motra_InputActions::Instance();
    if (!actions_) {
        Log::Warning("Motra_InputActions.Instance is null. Input system will not be initialized.");
        return;
    }
    actions_->inputActions.Enable();
    // Must come before the maps are attached, because OnPress dereferences it for each
    // subscription.
    subscriptions_.emplace();
    if (InputMap* map = FindMap(DRIVING_MAP_NAME)) AttachDriving(*map);
    if (InputMap* map = FindMap(CAMERA_MAP_NAME)) AttachCamera(*map);
    if (InputMap* map = FindMap(REPLAY_MAP_NAME)) AttachReplay(*map);
}

void Motra_InputManager::OnDisable() {
    subscriptions_.reset();
    // The axes and look_ point to actions inside the asset, so they are dropped before the hold on
    // it is given up.
    axes_.clear();
    look_ = nullptr;
    // The exchange leaves actions_ null, so a manager that never got the actions disables nothing.
    if (const auto actions = std::exchange(actions_, nullptr)) actions->inputActions.Disable();
}

// Needs actions_ to be set. A missing map is logged and returned as null, and the other maps are
// still attached.
InputMap* Motra_InputManager::FindMap(std::string_view name) const {
    InputMap* map = actions_->inputActions.FindMap(name);
    if (!map) Log::Error("Could not find action map: {}", name);
    return map;
}

void Motra_InputManager::AttachDriving(InputMap& map) {
    // An action that the map lacks is left out without a message, and ReadDevices then never
    // writes its field.
    for (const auto& [name, field] : kAxes)
        if (const InputAction* action = map.Find(name)) axes_.push_back({action, field});

    OnPress(map, "Start/Stop Engine", StartEngine);
    OnPress(map, "Low Beam Lights", LowBeamHeadlights);
    OnPress(map, "High Beam Lights", HighBeamHeadlights);
    OnPress(map, "Indicator Right", IndicatorRightlights);
    OnPress(map, "Indicator Left", IndicatorLeftlights);
    OnPress(map, "Indicator Hazard", Indicatorlights);
    OnPress(map, "Gear Shift Up", GearShiftUp);
    OnPress(map, "Gear Shift Down", GearShiftDown);
    OnPress(map, "Trail Detach", TrailDetach);
    OnPress(map, "Gear_N", GearShiftToN);
    // The gear is captured by value, since the handler runs long after the loop has ended:
    // "Gear_3" raises 2.
    for (int gear = 0; gear < std::ssize(kForwardGears); ++gear)
        OnPress(map, kForwardGears[gear], [gear] { OnGearShiftedTo(gear); });
    OnPress(map, "Gear_R", [] { OnGearShiftedTo(Motra_Gearbox::kReverse); });
}

void Motra_InputManager::AttachCamera(InputMap& map) {
    look_ = map.Find("MouseInput");
    OnPress(map, "Change Camera", ChangeCamera);
    WhileHeld(map, "Look Back", LookBackCamera);
    WhileHeld(map, "Hold", HoldOrbitCamera);
}

void Motra_InputManager::AttachReplay(InputMap& map) {
    OnPress(map, "Record", Record);
    OnPress(map, "Replay", Replay);
}

void Motra_InputManager::OnPress(InputMap& map, std::string_view action, std::function<void()> raise) {
    if (InputAction* found = map.Find(action)) found->onPerformed.Subscribe(&*subscriptions_, std::move(raise));
}

// Raises true when the action is performed and false when it is cancelled, so listeners can follow
// the button without polling it.
void Motra_InputManager::WhileHeld(InputMap& map, std::string_view action, void (*raise)(bool)) {
    OnPress(map, action, [raise] { raise(true); });
    if (InputAction* found = map.Find(action))
        found->onCancelled.Subscribe(&*subscriptions_, [raise] { raise(false); });
}

void Motra_InputManager::OverrideInputs(Shared<Motra_Inputs> sample) {
    // Refusing null keeps inputs_ always pointing to a sample, which the Read methods and
    // OnAppPause dereference unchecked.
    if (!sample) {
        Log::Warning("Cannot override inputs with null value");
        return;
    }
    inputs_ = std::move(sample);
    overrideInputs = true;
}

void Motra_InputManager::OnFrame() {
    if (overrideInputs) return;
    if (MotraSettings().mobileControllerEnabled)
        ReadTouch();
    else
        ReadDevices();
}

// Clutch and mouse input have no counterpart here and keep the values they had.
void Motra_InputManager::ReadTouch() {
    const Motra_MobileInputs* touch = Motra_MobileInputs::Instance();
    if (!touch) return;
    inputs_->throttleInput = touch->throttleInput;
    inputs_->brakeInput = touch->brakeInput;
    inputs_->steerInput = touch->steerInput;
    inputs_->handbrakeInput = touch->ebrakeInput;
    inputs_->nosInput = touch->nosInput;
}

void Motra_InputManager::ReadDevices() {
    // A disabled action is skipped, so its field holds the last value instead of falling to 0.
    for (const auto& [action, field] : axes_)
        if (action->IsEnabled()) (*inputs_).*field = action->ReadFloat();
    if (look_ && look_->IsEnabled()) inputs_->mouseInput = look_->ReadVector();
}

void Motra_InputManager::OnAppPause(bool paused) {
    // An overridden sample is filled by someone else, so a pause must not clear it.
    if (!actions_ || overrideInputs) return;
    if (paused) {
        actions_->inputActions.Disable();
        // Disabled actions write no more, so a throttle held at 1 would stay at 1 throughout the
        // pause. Clearing writes into the same object, and whoever shares it sees the zeros too.
        inputs_->Clear();
    } else if (!actions_->inputActions.IsEnabled()) {
        actions_->inputActions.Enable();
    }
}
