#pragma once

struct SDL_Window;

/// Ends the game when the connection to its display breaks: the display's server ended, or the player logged out with
/// the game open. The display's library would otherwise end the process then and there, unsaved, and on the way out
/// the window would wait for the dead display for ever, spinning.
class DisplayWatch {
public:
    /// Watches the display of `window`, where it is one that can go. On the thread that runs the world.
    static void Watch(SDL_Window* window);
    /// From then on, nothing may ask the display or the graphics driver for anything: neither would come back.
    static bool IsLost();
};
