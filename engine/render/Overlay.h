#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"

/// Flat, unlit, blended triangles, drawn in order and from both sides: one canvas of widgets.
struct Overlay {
    struct Vertex {
        Vec2 position;  ///< on the screen: pixels from the bottom left
        Vec2 uv;
        Pixel color;  ///< multiplies the texture; not premultiplied
    };
    struct Clip {
        Vec2 min, max;  ///< in the units of the positions
        bool operator==(const Clip&) const = default;
    };
    /// A run of `indices`, and one draw call.
    struct Batch {
        Shared<Texture> texture;  ///< null is white
        std::optional<Clip> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    /// Places the overlay in the world, where the scene hides it and every camera that sees `layer` draws it. Without
    /// this it is drawn over the finished picture, at full resolution.
    std::optional<Mat4> toWorld;
    int layer = 0;
};

/// Is asked for overlays whenever a picture is drawn, for as long as it exists.
class OverlaySource {
public:
    OverlaySource();
    OverlaySource(const OverlaySource&) = delete;
    virtual ~OverlaySource();

    /// Appends them back to front. They must stay as they are until the picture is done.
    virtual void CollectOverlays(std::vector<const Overlay*>& overlays) = 0;
};
