#pragma once

#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/OverlayPainter.h"
#include "engine/render/gl/PostChain.h"
#include "engine/render/gl/SkyPainter.h"
#include "engine/render/gl/SpritePainter.h"

/// Draws whole frames, and owns all that lives on the GPU.
class Pipeline {
public:
    Pipeline();

    /// The cameras with textures, then the main camera, then the screen's widgets.
    void DrawFrame(const Viewport& screen);
    /// A picture of the screen's size that is never shown.
    Viewport Offscreen(glm::ivec2 size);

    size_t VertexCount() const { return meshes_.VertexCount(); }
    size_t TextureCount() const { return textures_.Count(); }

private:
    void DrawToTexture(const Camera& camera);
    void DrawToScreen(const Camera& camera, const Viewport& screen);
    void DrawScene(const View& view, const Viewport& target);
    void DrawShadowMap(const View& view);

    TextureCache textures_;
    MeshPainter meshes_{textures_};
    SkyPainter sky_{textures_};
    SpritePainter sprites_{textures_};
    OverlayPainter overlays_{textures_};
    PostChain post_;
    GlBuffer viewUniforms_;
    std::optional<RenderTarget> shadowMap_, offscreen_;
};
