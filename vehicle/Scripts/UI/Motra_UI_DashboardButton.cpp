/*
 * Turns a click into the matching call on the input manager, and separately keeps the button's
 * image in step with the vehicle. The click never touches the image: CheckImage reads the state
 * back from the active vehicle's modules, so the image shows what the vehicle really does, whoever
 * changed it. Buttons that trigger an action rather than hold a state have no entry in IsOn, and
 * their image is left alone.
 */
#include "vehicle/Scripts/UI/Motra_UI_DashboardButton.h"

#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"

namespace {

using Manager = Motra_InputManager;
using Transmission = Motra_Gearbox::TransmissionType;
using Lever = Motra_Gearbox::SemiAutomaticDNRPGear;

// Compares one field of a module with the wanted value. A missing module gives an empty result,
// which differs from false: with a manual gearbox, asking for Automatic_DNRP gives false, but with
// no gearbox there is no answer.
template <class Module, class Value = bool>
std::optional<bool> Holds(const Module* module, Value Module::*field, Value value = true) {
    return module ? std::optional(module->*field == value) : std::nullopt;
}

}  // namespace

void Motra_UI_DashboardButton::OnPointerClick(const PointerEvent&) {
    using enum ButtonType;
    switch (buttonType) {
        case StartEngine: return Manager::StartEngine();
        case StopEngine: return Manager::StopEngine();
        case ABS: return Manager::ABS();
        case ESP: return Manager::ESP();
        case TCS: return Manager::TCS();
        case Headlights: return Manager::LowBeamHeadlights();
        case LeftIndicator: return Manager::IndicatorLeftlights();
        case RightIndicator: return Manager::IndicatorRightlights();
        case GearUp: return Manager::GearShiftUp();
        case GearDown: return Manager::GearShiftDown();
        case HazardLights: return Manager::Indicatorlights();
        case ChangeCamera: return Manager::ChangeCamera();
        case SteeringHelper: return Manager::SteeringHelper();
        case TractionHelper: return Manager::TractionHelper();
        case AngularDragHelper: return Manager::AngularDragHelper();
        case TrailAttachDetach: return Manager::TrailDetach();
        case AutomaticGear_D: return Manager::AutomaticGear(Lever::D);
        case AutomaticGear_N: return Manager::AutomaticGear(Lever::N);
        case AutomaticGear_R: return Manager::AutomaticGear(Lever::R);
        case AutomaticGear_P: return Manager::AutomaticGear(Lever::P);
        // Asks for the same transmission as GearToggleAutomatic, but has no case in IsOn, so only
        // the other one lights its image.
        case GearToggle:
        case GearToggleAutomatic: return Manager::ToggleGear(Transmission::Automatic);
        case GearToggleDNRP: return Manager::ToggleGear(Transmission::Automatic_DNRP);
        case GearToggleManual: return Manager::ToggleGear(Transmission::Manual);
        case Options: return Manager::Options();
        // Types without a case above, such as Low or TurnHelper, ignore the click.
        default: return;
    }
}

void Motra_UI_DashboardButton::CheckImage() {
    // The registry is asked only when there is an image to switch.
    const Motra_CarController* car = imageOn ? MotraSceneManager().activePlayerVehicle.Get() : nullptr;
    // The outer test is whether there is an answer at all, and *on is the answer itself. An empty
    // one leaves the image as it was, while false hides it.
    if (const std::optional<bool> on = car ? IsOn(*car) : std::nullopt) imageOn->SetActive(*on);
}

std::optional<bool> Motra_UI_DashboardButton::IsOn(const Motra_CarController& car) const {
    using enum ButtonType;
    // The three gear buttons compare this one field with different values, so at most one of them
    // is on at a time.
    constexpr auto kTransmission = &Motra_Gearbox::transmissionType;
    switch (buttonType) {
        case ABS: return Holds(car.Stability(), &Motra_Stability::ABS);
        case ESP: return Holds(car.Stability(), &Motra_Stability::ESP);
        case TCS: return Holds(car.Stability(), &Motra_Stability::TCS);
        case SteeringHelper: return Holds(car.Stability(), &Motra_Stability::steeringHelper);
        case TractionHelper: return Holds(car.Stability(), &Motra_Stability::tractionHelper);
        case AngularDragHelper: return Holds(car.Stability(), &Motra_Stability::angularDragHelper);
        case Headlights: return Holds(car.Lights(), &Motra_Lights::lowBeamHeadlights);
        case GearToggleAutomatic: return Holds(car.Gearbox(), kTransmission, Transmission::Automatic);
        case GearToggleDNRP: return Holds(car.Gearbox(), kTransmission, Transmission::Automatic_DNRP);
        case GearToggleManual: return Holds(car.Gearbox(), kTransmission, Transmission::Manual);
        default: return {};
    }
}
