/*
 * Drains SDL's event queue at the start of a frame, offering each event to the window first and,
 * if the window does not take it, to the input and then the world. A signal caught since the last
 * frame becomes the world's quit here. SDL's event subsystem is held for as long as the object
 * lives.
 */
#include "engine/app/Platform.h"

#include <SDL.h>

#include "engine/app/QuitSignals.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace {

/// Above 1 on a dense display, where the mouse is reported in larger units than pixels.
float PixelsPerPoint() {
    int points = 0;
    if (SDL_Window* window = SDL_GetMouseFocus()) SDL_GetWindowSize(window, &points, nullptr);
    // A window 800 points wide on a screen of 1600 pixels gives 2; with no window under the mouse
    // the ratio is 1.
    return points > 0 ? static_cast<float>(Screen::Width()) / points : 1;
}

}  // namespace

Platform::Platform() : System(Rank::Platform) { SDL_InitSubSystem(SDL_INIT_EVENTS); }

Platform::~Platform() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void Platform::OnFrameStart() {
    if (QuitSignals::Received()) World::Current().RequestQuit();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Set after the events, as one of them may have changed the window's size.
    Input::SetScreen(Screen::Size(), PixelsPerPoint());
}

void Platform::Handle(const SDL_Event& event) {
    if (Window* window = Window::Current(); window && window->Handle(event)) return;
    Input::Handle(event);
    World& world = World::Current();
    switch (event.type) {
        case SDL_QUIT: world.RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: world.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocused(false);
            break;
    }
}
