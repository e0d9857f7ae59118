/*
 * Declares the painter that draws one frame's overlays, first within each camera's scene and
 * finally on the screen.
 */
#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

class View;

/// Draws the widgets' overlays.
class OverlayPainter {
public:
    explicit OverlayPainter(TextureCache& textures);

    /// Asks the sources for this frame's overlays.
    void BeginFrame();
    void DrawInWorld(const View& view);
    void DrawOnScreen(Vec2 size);

private:
    void Draw(const Overlay& overlay, const Mat4& toClip);
    void SetClip(const std::optional<Overlay::Clip>& clip, bool inWorld) const;

    TextureCache& textures_;
    Shader shader_;
    GlBuffer vertices_, indices_;
    GlVertexArray layout_;
    // Not owned; refilled by `BeginFrame` and read by both drawing passes.
    std::vector<const Overlay*> overlays_;
};
