#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"

/// The GPU's copies of textures: made on first use, kept up to date, and freed after their texture's end.
class TextureCache {
public:
    TextureCache();

    /// Null binds white.
    void Bind(Gl::Unit unit, const Shared<Texture>& texture);
    /// Until `EndDrawing`, the texture itself reads as white: a picture cannot be read while it is drawn.
    Viewport BeginDrawing(const Shared<Texture>& texture);
    void EndDrawing() { drawingInto_ = nullptr; }
    void FreeUnused();

    size_t Count() const { return copies_.size(); }

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        GlTexture pixels;
        std::optional<RenderTarget> target;
        std::optional<std::pair<Texture::Edge, Texture::Filter>> sampling;  ///< none before the first upload
    };

    Copy& CopyOf(const Shared<Texture>& texture);
    static void Update(Copy& copy, Texture& texture);

    std::unordered_map<const Texture*, Copy> copies_;
    Shared<Texture> white_;
    const Texture* drawingInto_ = nullptr;
};
