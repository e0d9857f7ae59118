#include "engine/render/Window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/Screen.h"
#include "engine/render/gl/DisplayWatch.h"
#include "engine/render/gl/Pipeline.h"

namespace {

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;
constexpr int kMinimizedFrameMs = 16;  ///< with no picture to wait for, the game would spin

glm::ivec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

/// Without a desktop SDL falls back to a driver that shows nothing.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

/// Trying Wayland there would make its library print a complaint of its own.
bool LacksWayland() {
    return std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR") &&
           !SDL_getenv("WAYLAND_DISPLAY");
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// The graphics driver is unloaded with the window, and what it keeps for the life of the process would then read as
/// leaked, with no name to tell whose. Under the address sanitizer every library loaded so far stays in memory instead.
void KeepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Status Window::Open(Mode mode, const std::string& title) {
    Window& window = Service<Window>();
    window.Close();
    window.mode_ = mode;
    Status status = window.Create(title);
    if (!status) window.Close();
    return status;
}

Window* Window::Current() {
    Window* window = Services::Existing<Window>();
    return window && window->pipeline_ ? window : nullptr;
}

Window::Window() : System(Rank::Render) {}

Window::~Window() { Close(); }

Status Window::Create(const std::string& title) {
    const bool onScreen = mode_ == Mode::OnScreen;
    if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (onScreen && LacksWayland()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // On a server, or over a plain remote shell, the player would not know what to do about a missing display.
    const char* remedy = onScreen ? " The game needs a desktop: start it from one (X11 or Wayland)." : "";
    if (!videoStarted_) return Fail("There is no display to open a window on ({}).{}", SDL_GetError(), remedy);
    if (onScreen && ShowsNothing(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER"))
        return Fail("There is no display to open a window on.{}", remedy);

    RequestContext();
    const glm::ivec2 size = onScreen ? ScreenSize() : glm::ivec2(16);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
    KeepDriverLoaded();

    if (onScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
        DisplayWatch::Watch(window_);
    }
    pipeline_ = std::make_unique<Pipeline>();
    FollowSize();
    return {};
}

void Window::Close() {
    if (DisplayWatch::IsLost()) {
        // Neither the graphics driver nor the display would answer, and the process ends at once.
        (void)pipeline_.release();
        context_ = window_ = nullptr;
        videoStarted_ = false;
    }
    pipeline_.reset();
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    if (std::exchange(videoStarted_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_RETURN || !(event.key.keysym.mod & KMOD_ALT))
        return false;
    if (!event.key.repeat) SetFullScreen(!IsFullScreen());
    return true;
}

bool Window::IsFullScreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullScreen(bool fullScreen) {
    if (mode_ != Mode::OnScreen || fullScreen == IsFullScreen()) return;
    // Full screen is only a request to the window manager. Placing the window too makes it work where there is none.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (fullScreen) {
        SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
        if (SDL_Rect area; SDL_GetDisplayBounds(display, &area) == 0) Center(display, {area.w, area.h});
    }
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) Center(display, windowedSize_);
}

void Window::Center(int display, glm::ivec2 size) {
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

Texture Window::Snapshot() {
    const glm::ivec2 size = ScreenSize();
    pipeline_->DrawFrame(pipeline_->Offscreen(size));
    std::vector<uint8_t> bytes(sizeof(Pixel) * size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (size_t alpha = offsetof(Pixel, a); alpha < bytes.size(); alpha += sizeof(Pixel)) bytes[alpha] = 255;

    Texture picture(size.x, size.y);
    picture.Write(0, 0, size.x, size.y, bytes);
    return picture;
}

Window::Usage Window::GpuUsage() const { return {pipeline_->VertexCount(), pipeline_->TextureCount()}; }

void Window::OnDraw() {
    if (!pipeline_) return;
    if (mode_ == Mode::Offscreen) {
        pipeline_->DrawFrame(pipeline_->Offscreen(ScreenSize()));
        glFinish();  // nothing else would keep frames from piling up
    } else if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
        SDL_Delay(kMinimizedFrameMs);
    } else {
        Present();
    }
}

void Window::Present() {
    const int interval = Graphics::Current().verticalSync ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
    pipeline_->DrawFrame({0, ScreenSize()});
    SDL_GL_SwapWindow(window_);
}

void Window::FollowSize() {
    if (!pipeline_ || mode_ != Mode::OnScreen) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::SetSize(width, height);
}
