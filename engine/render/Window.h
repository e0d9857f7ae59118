#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

class Pipeline;
struct SDL_Window;
union SDL_Event;

/// The display. While one is open, every frame that the world draws ends up on it. It closes with the world.
class Window : public System {
public:
    enum class Mode {
        OnScreen,
        Offscreen  ///< needs no desktop; its size is whatever `Screen` says
    };
    /// What lies on the GPU now.
    struct Usage {
        size_t vertices = 0, textures = 0;
    };

    /// At the size of `Screen`. Fails, in words for the player, without a display or without OpenGL ES 3.0.
    static Status Open(Mode mode, const std::string& title = {});
    /// Null unless one is open.
    static Window* Current();

    Window();
    ~Window() override;

    /// True for an event that was meant for the window alone: Alt+Enter, which switches full screen.
    bool Handle(const SDL_Event& event);
    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);

    /// Draws the scene as it stands, without showing it.
    Texture Snapshot();
    Usage GpuUsage() const;

private:
    Status Create(const std::string& title);
    void Close();
    void OnFrameStart() override { FollowSize(); }
    void OnDraw() override;
    void FollowSize();
    void Center(int display, glm::ivec2 size);
    void Present();

    Mode mode_ = Mode::Offscreen;
    glm::ivec2 windowedSize_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Pipeline> pipeline_;
};
