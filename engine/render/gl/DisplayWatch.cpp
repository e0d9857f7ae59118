#include "engine/render/gl/DisplayWatch.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

// Last: the display's own header defines words such as Status and Bool for whatever follows it.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

std::atomic<bool> lost{false};
std::thread::id worldThread;

#if defined(SDL_VIDEO_DRIVER_X11)
/// Called in the midst of a call to the display, often deep in the graphics driver, which cannot be returned to: it
/// would go on with what the dead display answered, and fall over. So the game ends here, as a quit ends it, and the
/// process with it. The library calls this on any connection, also those that the video driver opens beside its own.
int OnBrokenConnection(Display*) {
    lost = true;
    if (std::this_thread::get_id() != worldThread) {
        // Another thread found it first; the world's own thread finds it too, on its next call to the display.
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    Log::Warning("The display has gone: the game quits.");
    if (World::Exists()) World::Current().End();
    _exit(1);
}
#endif

}  // namespace

void DisplayWatch::Watch([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // In the library that the video driver loaded already, and only there: the game does not need it to start.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const auto setHandler =
        library ? reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(library, "XSetIOErrorHandler")) : nullptr;
    if (!setHandler) return;
    worldThread = std::this_thread::get_id();
    setHandler(OnBrokenConnection);
#endif
}

bool DisplayWatch::IsLost() { return lost; }
