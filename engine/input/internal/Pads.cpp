/*
 * Stores the raw axes and buttons of each pad and merges them into the shared control state.
 * Handle updates the stored data for an event, then Publish recalculates all pad controls. Dead
 * zones are applied on reading, so the stored values stay raw. Separately, the last pad plugged in
 * or used by button decides the layout.
 */
#include "engine/input/internal/Pads.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InputBinding.h"

namespace {

// A worn stick rests off centre, and neither it nor a trigger quite reaches the end of its range.
constexpr float kStickDeadZone = 0.15f, kTriggerDeadZone = 0.04f, kFullTravel = 0.96f;

}  // namespace

void Pads::Closer::operator()(SDL_GameController* device) const {
    // SDL closes its controllers when the subsystem shuts down, so a later close would use a stale
    // handle.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(device);
}

// Relies on the order of Control: buttons from South, then the two triggers, then four directions
// for each stick.
float Pads::Pad::Value(Control control) const {
    if (control < Control::LeftTrigger) return buttons[IndexOf(control) - IndexOf(Control::South)];
    if (control < Control::LeftStickLeft) {
        const int axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT + (control == Control::RightTrigger);
        // Stretches the range between dead zone and full travel to 0..1: 0.27 gives (0.27 - 0.04)
        // / 0.92 = 0.25.
        return InverseLerp(kTriggerDeadZone, kFullTravel, axes[axis]);
    }
    constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // SDL's y points down
    // Values 0 to 3 belong to the left stick and 4 to 7 to the right. For example, 5 reads the
    // right stick along (1, 0).
    const int half = IndexOf(control) - IndexOf(Control::LeftStickLeft);
    const int xAxis = half < 4 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const Vec2 raw(axes[xAxis], axes[xAxis + 1]);
    // The dead zone applies to the length, not to each axis, so the direction is kept. A raw
    // (0.555, 0) becomes (0.5, 0).
    const Vec2 stick = Normalized(raw) * InverseLerp(kStickDeadZone, kFullTravel, Length(raw));
    // Clamping leaves the opposite direction at zero: a stick at (0.5, 0) gives 0.5 for right and
    // 0 for left.
    return Clamp01(glm::dot(stick, kDirections[half % 4]));
}

void Pads::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For this event `which` is a device index; in the other events it is the instance id that
        // keys the map.
        Open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Erasing the entry also closes the device. Publish then drops what this pad alone was
        // holding.
        pads_.erase(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // Creates an entry for an id that was not opened, such as the simulated pad; it has no
        // device.
        auto& axes = pads_[event.caxis.which].axes;
        if (event.caxis.axis < axes.size()) axes[event.caxis.axis] = event.caxis.value / float(SDL_JOYSTICK_AXIS_MAX);
    } else {
        // Axis events leave this alone, so a drifting stick cannot switch the layout.
        latest_ = event.cbutton.which;
        auto& buttons = pads_[latest_].buttons;
        if (event.cbutton.button < buttons.size())
            buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
    }
    Publish();
}

// Entries and devices stay. A control that is still held reads as zero until its next event.
void Pads::ReleaseAll() {
    for (auto& [id, pad] : pads_) {
        pad.axes = {};
        pad.buttons = {};
    }
    Publish();
}

std::string_view Pads::Layout() const {
    const auto pad = pads_.find(latest_);
    if (pad == pads_.end() || !pad->second.device) return InputLayout::kGamepad;
    const SDL_GameControllerType type = SDL_GameControllerGetType(pad->second.device.get());
    const bool hasShapes = type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    return hasShapes ? InputLayout::kShapesGamepad : InputLayout::kGamepad;
}

void Pads::Open(int deviceIndex) {
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) return Log::Warning("Cannot open the gamepad: {}", SDL_GetError());
    latest_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
    pads_[latest_].device.reset(device);
}

void Pads::Publish() {
    // Stops before LeftStick, so whole sticks are not set here. With pads at 0.3 and 0.8, the
    // control gets 0.8.
    for (Control control = Control::South; control < Control::LeftStick; control = control + 1) {
        float value = 0;
        for (const auto& [id, pad] : pads_) value = std::max(value, pad.Value(control));
        controls_.Set(control, value);
    }
}
