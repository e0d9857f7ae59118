/*
 * Holds the input state of the current frame and the queue of events for the next update. Queue
 * only stores an event; its effects appear when OnFrameStart runs.
 */
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/internal/Pads.h"
#include "engine/input/internal/Pointers.h"
#include "engine/input/internal/TiltSensor.h"
#include "engine/scene/System.h"

/// Applies the queued events, in their order, at the start of each frame. Private to this folder: use `Input`.
class InputSystem : public System {
public:
    InputSystem() : System(Rank::Input) {}

    ControlState controls;
    // Keeps a reference to `controls` and writes the merged pad values into it.
    Pads pads{controls};
    Pointers pointers;
    TiltSensor tilt;
    // Filled only while there is a typist, and emptied at the next frame start.
    std::vector<TypingEvent> typing;
    float wheel = 0;

    void OpenDevices();
    void Queue(const SDL_Event& event) { queue_.push_back(event); }
    Control KeyNamed(std::string_view name);
    Tracked* Typist() const { return typist_; }
    void SetTypist(Tracked* typist);

private:
    void OnFrameStart() override;
    void Apply(const SDL_Event& event);
    void ApplyKey(const SDL_KeyboardEvent& event);
    void ApplyMouseMotion(const SDL_MouseMotionEvent& event);
    void ApplyMouseButton(const SDL_MouseButtonEvent& event);
    void ApplyTouch(const SDL_TouchFingerEvent& event);
    void ApplyPad(const SDL_Event& event);
    void ReleaseEverything();
    void ShowKeyboardWhileTyping();

    std::vector<SDL_Event> queue_;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Control, std::less<>> keysByName_;
    // Becomes null when the typist is destroyed, which gives the keys back to the controls.
    Ref<Tracked> typist_;
};
