#pragma once

#include "engine/scene/System.h"

union SDL_Event;

/// Takes the operating system's events at the start of each frame and hands each to whoever it concerns.
class Platform : public System {
public:
    Platform();
    ~Platform() override;

private:
    void OnFrameStart() override;
    void Handle(const SDL_Event& event);
};
