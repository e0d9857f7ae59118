#pragma once

#include <array>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

class View;

/// What happens between drawing the scene and the screen: anti-aliasing, ambient occlusion, bloom, grading and scaling.
/// They share one full-size pass, and with all of them off the scene is drawn straight to the screen.
class PostChain {
public:
    PostChain();

    /// Where the scene is to be drawn.
    Viewport Begin(const View& view, const Viewport& screen);
    void End(const View& view, const Viewport& screen);

private:
    static constexpr size_t kBloomLevels = 4;

    GLuint DrawOcclusion(const View& view);
    GLuint DrawBloom();
    void Blur(const RenderTarget& from, const RenderTarget& to, uint32_t variant = 0);

    Shader blur_, occlusion_, finish_;
    std::optional<RenderTarget> scene_, samples_, roughOcclusion_, smoothOcclusion_;
    std::array<std::optional<RenderTarget>, kBloomLevels> bloom_;
    uint32_t effects_ = 0;
};
