/*
 * Connects the input manager's events to the vehicle's engine, driving aids, gearbox, lights,
 * recorder and trailer. Enabling the component opens one holder for its subscriptions, which the
 * themed methods fill through `Handle`; disabling it drops the holder and so ends them together.
 * When an event comes, its finder looks the module up on the vehicle, its action changes the
 * module and returns a text, and that text goes to the informer if input debugging is on.
 */
#include "engine/core/Text.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"

namespace {

using Manager = Motra_InputManager;

// Makes an action for `Handle` out of a pointer to a bool member, so one template serves both the
// stability and the light switches. The text is built after the flip and names the new state.
template <class Module>
auto Toggle(bool Module::*flag, const char* name) {
    // Captures by copy, because the action outlives this call: it is kept in the subscription.
    return [=](Module& module) {
        module.*flag = !(module.*flag);
        return fmt::format("Switched {} To {}", name, Text::Of(module.*flag));
    };
}

/// Only one of the three can be on.
auto ToggleIndicators(bool Motra_Lights::*flag, const char* name) {
    return [=](Motra_Lights& lights) {
        // Read before the clearing, which would otherwise lose it. With the left indicators on,
        // pressing right finds false, clears all three and turns right on. Pressing left instead
        // finds true, puts it back after the clearing, and the toggle turns it off, so none is
        // left on.
        const bool wasOn = lights.*flag;
        lights.indicatorsLeft = lights.indicatorsRight = lights.indicatorsAll = false;
        lights.*flag = wasOn;
        return Toggle(flag, name)(lights);
    };
}

}  // namespace

void Motra_Input::OnEnable() {
    Base::OnEnable();
    NoteControl();
    // Must come before the Handle... calls, since `Handle` dereferences this optional. Emplacing
    // also destroys a holder that is still there, so enabling twice leaves no doubled handlers.
    subscriptions_.emplace();
    HandleEngine();
    HandleDrivingAids();
    HandleGearbox();
    HandleLights();
    HandleRecorder();
    HandleTrailer();
}

void Motra_Input::OnDisable() {
    Base::OnDisable();
    subscriptions_.reset();
}

template <class Find, class Action, class... Args>
void Motra_Input::Handle(Event<Args...>& event, Find find, Action action) {
    // The handler keeps copies of `find` and `action` but only a pointer to this component, so it
    // must not outlive it. Ending the subscriptions in OnDisable sees to that whenever the
    // component is switched off.
    event.Subscribe(&*subscriptions_, [=, this](Args... args) {
        // Looked up anew at each event and not stored, so a module that is added, replaced or
        // removed later is handled correctly. A null result, such as no connected trailer, makes
        // the key do nothing.
        auto* module = find(Car());
        if (!module || !Car().IsControllableByPlayer()) return;
        // The action runs whether or not its text is wanted; the setting below governs only the
        // message.
        const std::string text = action(*module, args...);
        if (MotraSettings().useInputDebugger) Motra_Events::Event_OnMotraUIInformer(text);
    });
}

void Motra_Input::HandleEngine() {
    const auto find = [](Motra_CarController& car) { return car.Engine(); };
    Handle(Manager::OnStartEngine, find, [](Motra_Engine& engine) {
        // One key both starts and stops: the running state decides. The separate stop event below
        // never starts the engine.
        if (engine.engineRunning) {
            engine.StopEngine();
            return "Killing Engine";
        }
        engine.StartEngine();
        return "Starting Engine";
    });
    Handle(Manager::OnStopEngine, find, [](Motra_Engine& engine) {
        engine.StopEngine();
        return "Stopped Engine";
    });
}

void Motra_Input::HandleDrivingAids() {
    const auto find = [](Motra_CarController& car) { return car.Stability(); };
    Handle(Manager::OnSteeringHelper, find, Toggle(&Motra_Stability::steeringHelper, "Steering Helper"));
    Handle(Manager::OnTractionHelper, find, Toggle(&Motra_Stability::tractionHelper, "Traction Helper"));
    Handle(Manager::OnAngularDragHelper, find, Toggle(&Motra_Stability::angularDragHelper, "Angular Drag Helper"));
    Handle(Manager::OnABS, find, Toggle(&Motra_Stability::ABS, "ABS"));
    Handle(Manager::OnESP, find, Toggle(&Motra_Stability::ESP, "ESP"));
    Handle(Manager::OnTCS, find, Toggle(&Motra_Stability::TCS, "TCS"));
}

void Motra_Input::HandleTrailer() {
    const auto find = [](Motra_CarController& car) { return car.ConnectedTrailer(); };
    Handle(Manager::OnTrailerDetach, find, [](Motra_TrailerController& trailer) {
        trailer.DetachTrailer();
        return "Trailer Detached";
    });
}

void Motra_Input::HandleGearbox() {
    const auto find = [](Motra_CarController& car) { return car.Gearbox(); };
    Handle(Manager::OnGearShiftedUp, find, [](Motra_Gearbox& gearbox) {
        gearbox.ShiftUp();
        return "Shifted Up";
    });
    Handle(Manager::OnGearShiftedDown, find, [](Motra_Gearbox& gearbox) {
        gearbox.ShiftDown();
        return "Shifted Down";
    });
    Handle(Manager::OnGearShiftedTo, find, [](Motra_Gearbox& gearbox, int gear) {
        gearbox.ShiftToGear(gear);
        return fmt::format("Shifted To: {}", gear);
    });
    Handle(Manager::OnGearShiftedToN, find, [](Motra_Gearbox& gearbox) {
        gearbox.ShiftToN();
        // Asked after the shift, so the text tells where the gearbox ended up. If it is in neutral
        // now the text is "To N", otherwise "From N".
        return gearbox.IsIn(Motra_Gearbox::GearState::Neutral) ? "Shifted To N" : "Shifted From N";
    });
    Handle(Manager::OnGearToggle, find, [](Motra_Gearbox& gearbox, Motra_Gearbox::TransmissionType type) {
        gearbox.transmissionType = type;
        return "Automatic Gearbox = " + EnumName(type);
    });
    Handle(Manager::OnAutomaticGear, find, [](Motra_Gearbox& gearbox, Motra_Gearbox::SemiAutomaticDNRPGear gear) {
        // Choosing a selector position also puts the gearbox into this transmission type,
        // whichever type was set before.
        gearbox.transmissionType = Motra_Gearbox::TransmissionType::Automatic_DNRP;
        gearbox.automaticGearSelector = gear;
        return "Automatic Gearbox = " + EnumName(gear);
    });
}

void Motra_Input::HandleLights() {
    const auto find = [](Motra_CarController& car) { return car.Lights(); };
    Handle(Manager::OnPressedLowBeamLights, find, Toggle(&Motra_Lights::lowBeamHeadlights, "Low Beam Lights"));
    Handle(Manager::OnPressedHighBeamLights, find, Toggle(&Motra_Lights::highBeamHeadlights, "High Beam Lights"));
    Handle(Manager::OnPressedLeftIndicatorLights, find,
           ToggleIndicators(&Motra_Lights::indicatorsLeft, "Left Indicators"));
    Handle(Manager::OnPressedRightIndicatorLights, find,
           ToggleIndicators(&Motra_Lights::indicatorsRight, "Right Indicators"));
    Handle(Manager::OnPressedIndicatorLights, find, ToggleIndicators(&Motra_Lights::indicatorsAll, "All Indicators"));
}

void Motra_Input::HandleRecorder() {
    using Mode = Motra_Recorder::RecorderMode;
    const auto find = [](Motra_CarController& car) { return Motra_Recorder::Of(car); };
    Handle(Manager::OnRecord, find, [](Motra_Recorder& recorder) {
        recorder.Record();
        // The mode is read after the call, so the text reports what the recorder is doing now, not
        // what was asked of it.
        return recorder.mode == Mode::Record ? "Recording Started" : "Recording Stopped";
    });
    Handle(Manager::OnReplay, find, [](Motra_Recorder& recorder) {
        recorder.Play();
        return recorder.mode == Mode::Play ? "Replaying Started" : "Replaying Stopped";
    });
}
