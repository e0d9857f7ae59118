/*
 * Applies the SDL events queued since the last frame to controls, pointers, typed text, wheel and
 * tilt. OnFrameStart clears the results of the previous frame, then sends the events through Apply
 * in order of arrival. Two modes redirect input: while a typist is set, keys become edits instead
 * of control changes, and while something listens to onIntercept, new clicks and touches do not
 * reach the pointers.
 */
#include "engine/input/internal/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/input/InputActions.h"

namespace {

// ApplyKey compares kinds by their order, so the place of a kind in the enum decides whether its
// key may repeat. AC_BACK is the back button on Android.
std::optional<TypingEvent::Kind> EditOf(SDL_Scancode key) {
    using Kind = TypingEvent::Kind;
    switch (key) {
        case SDL_SCANCODE_BACKSPACE: return Kind::Backspace;
        case SDL_SCANCODE_DELETE: return Kind::Delete;
        case SDL_SCANCODE_LEFT: return Kind::Left;
        case SDL_SCANCODE_RIGHT: return Kind::Right;
        case SDL_SCANCODE_HOME: return Kind::Home;
        case SDL_SCANCODE_END: return Kind::End;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Kind::Submit;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Kind::Cancel;
        default: return {};
    }
}

}  // namespace

void InputSystem::OpenDevices() {
    // Neither failure stops the game: it runs on without pads or tilt.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) tilt.Find();
}

Control InputSystem::KeyNamed(std::string_view name) {
    if (const auto known = keysByName_.find(name); known != keysByName_.end()) return known->second;
    const Control key = Controls::FromKeyName(name);
    if (key == Control::None) Log::Error("Unknown key '{}'", name);
    // Unknown names are stored too, as None, so the error is logged once per name.
    return keysByName_[std::string(name)] = key;
}

void InputSystem::SetTypist(Tracked* typist) {
    typist_ = typist;
    // While a typist is set, ApplyKey does not pass key releases to the controls, so a key held
    // now would otherwise stay down.
    if (typist) controls.Release(Control::None, Control::MouseLeft);
}

void InputSystem::OnFrameStart() {
    controls.BeginFrame();
    pointers.BeginFrame();
    typing.clear();
    wheel = 0;
    // The copy is needed because a push may reallocate the queue while Apply uses the event. The
    // size is read again each time, so events queued by listeners are applied in this same frame.
    for (size_t i = 0; i < queue_.size(); ++i) Apply(SDL_Event(queue_[i]));  // a listener may queue more
    queue_.clear();
    ShowKeyboardWhileTyping();
}

void InputSystem::Apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ApplyKey(event.key);
        case SDL_TEXTINPUT:
            if (typist_) typing.push_back({TypingEvent::Kind::Text, event.text.text});
            return;
        case SDL_MOUSEMOTION: return ApplyMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ApplyMouseButton(event.button);
        // Falls back to whole notches when the precise value is zero. Several wheel events in a
        // frame add up.
        case SDL_MOUSEWHEEL: wheel += event.wheel.preciseY != 0 ? event.wheel.preciseY : event.wheel.y; return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ApplyTouch(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return ApplyPad(event);
        case SDL_SENSORUPDATE: return tilt.Handle(event.sensor);
        case SDL_DISPLAYEVENT:
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
                tilt.SetOrientation(static_cast<SDL_DisplayOrientation>(event.display.data1));
            return;
        case SDL_WINDOWEVENT:
            // The releases may go to another window, so nothing may stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            return;
        case SDL_APP_WILLENTERBACKGROUND: return ReleaseEverything();
    }
}

void InputSystem::ApplyKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const auto key = static_cast<Control>(event.keysym.scancode);
    if (typist_) {
        // Releases produce no edit. Repeats do for keys such as Backspace, so holding one goes on
        // deleting.
        const auto edit = EditOf(event.keysym.scancode);
        // The Return that opened a field must not, by repeating, close it again.
        if (down && edit && !(event.repeat && edit >= TypingEvent::Kind::Submit)) typing.push_back({*edit});
    } else if (!event.repeat && Controls::IsKey(key)) {
        // The scancode serves directly as the control's number, so IsKey keeps out codes that are
        // not key controls.
        controls.Set(key, down);
    }
}

// SDL reports a finger as a mouse too, and can report the mouse as a finger. Each is taken in its own form only.

void InputSystem::ApplyMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 from = pointers.MousePosition();
    pointers.MoveMouse({event.x, event.y});
    // The drag is measured in points, so it does not depend on pixel density: 20 pixels at 2
    // pixels per point add 10.
    if (controls.Value(Control::MouseRight) > 0)
        controls.AddDrag((pointers.MousePosition() - from) / pointers.PixelsPerPoint());
}

void InputSystem::ApplyMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_X2) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Covers presses only. A release still goes to PressMouse, which would otherwise keep a button
    // down that was pressed before the wait began.
    const bool intercepted = down && controls.onIntercept.HasListeners();
    pointers.MoveMouse({event.x, event.y});
    if (event.button == SDL_BUTTON_LEFT && !intercepted) pointers.PressMouse({event.x, event.y}, down);
    // Relies on the mouse controls being numbered in SDL's button order: the right button is 3, so
    // it maps to MouseLeft + 2.
    controls.Set(Control::MouseLeft + (event.button - SDL_BUTTON_LEFT), down);
}

void InputSystem::ApplyTouch(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // A touch is passed on as a left click, which InputRebind takes as a cancel. The pointers do
    // not learn of this finger, so they ignore its later motion and release.
    if (event.type == SDL_FINGERDOWN && controls.onIntercept.HasListeners())
        controls.onIntercept(Control::MouseLeft);
    else
        pointers.Touch(event);
}

void InputSystem::ApplyPad(const SDL_Event& event) {
    const std::string_view layout = pads.Layout();
    pads.Handle(event);
    // Labels depend on the kind of pad, so a change of layout counts as a change of bindings.
    if (pads.Layout() != layout) InputActions::onBindingsChanged();
}

void InputSystem::ReleaseEverything() {
    controls.Release(Control::None, Control::South);
    // Pads keeps its own raw values, and its next Publish would bring held controls back if they
    // were not cleared there.
    pads.ReleaseAll();
    pointers.CancelAll();
}

void InputSystem::ShowKeyboardWhileTyping() {
    // Checked every frame because the typist can vanish without a call to SetTypist. Comparing
    // with SDL's state avoids repeated starts and stops.
    const bool wanted = typist_;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
