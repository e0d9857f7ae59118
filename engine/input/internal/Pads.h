#pragma once

#include <SDL_events.h>

#include <array>
#include <map>
#include <memory>

#include "engine/input/ControlState.h"

/// Every plugged-in pad, as one: each control reads as on the pad that pushes it furthest.
class Pads {
public:
    explicit Pads(ControlState& controls) : controls_(controls) {}

    void Handle(const SDL_Event& event);
    void ReleaseAll();
    /// The layout of the pad last plugged in or pressed.
    std::string_view Layout() const;

private:
    struct Closer {
        void operator()(SDL_GameController* device) const;
    };
    struct Pad {
        float Value(Control control) const;

        std::unique_ptr<SDL_GameController, Closer> device;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
        std::array<bool, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1> buttons{};
    };

    void Open(int deviceIndex);
    void Publish();

    ControlState& controls_;
    std::map<SDL_JoystickID, Pad> pads_;
    SDL_JoystickID latest_ = -1;
};
