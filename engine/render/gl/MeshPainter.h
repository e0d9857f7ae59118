#pragma once

#include "engine/render/gl/MeshCatalog.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

class Decal;

/// Draws mesh renderers and decals: sorts the parts that a pass sees, and joins those of one style into a single call.
class MeshPainter {
public:
    explicit MeshPainter(TextureCache& textures);

    void BeginFrame() { catalog_.Refresh(); }
    /// Into the bound target. The view must have shadows.
    void DrawShadowCasters(const View& view);
    /// Draws the opaque parts, and prepares the rest for `DrawBlended`.
    void DrawOpaque(const View& view);
    void DrawBlended(const View& view, glm::ivec2 targetSize);

    size_t VertexCount() const { return pool_.VertexCount(); }

private:
    /// In order of drawing. What casts no shadow is mostly ground, which all else hides.
    enum class Queue { Solid, Ground, Marks, Transparent, Additive };

    /// All that two parts must share to be drawn in one call.
    struct Style {
        Queue queue;
        int depthOffset;
        uint32_t variant;
        const Texture *texture, *emissionTexture;
        auto operator<=>(const Style&) const = default;
    };
    struct Item {
        Style style;
        const MeshPart* part;
    };
    struct Call {
        Style style;
        const Material* material;
        size_t firstIndex, indexCount;
        const Decal* decal = nullptr;
    };

    static Style StyleOf(const Material& material, const Bounds& bounds, const View& view);
    void BuildCalls();
    void AddDecal(const Decal& decal, const View& view);
    void Append(const MeshPart& part);
    void Prepare(const Call& call);
    void DrawDecal(const Call& call, const View& view, glm::ivec2 targetSize);

    TextureCache& textures_;
    GeometryPool pool_;
    MeshCatalog catalog_{pool_};
    Shader shader_;

    // Kept between frames for their memory.
    std::vector<MeshPart> parts_;
    std::vector<Item> items_;
    std::vector<Call> calls_, decalCalls_;
    std::vector<uint32_t> indices_;
};
