#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Rect.h"

/// The one texture of all text and plain shapes: glyphs at the sizes in use, and a solid patch. A service.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr Vec2 kSolidUv{2.f / kSize, 2.f / kSize};
    /// Larger text is drawn from glyphs of this size.
    static constexpr float kMostPixelsPerEm = 480;

    struct Entry {
        Rect pixels;  ///< from the glyph's origin; empty for a blank
        Rect uv;
    };

    GlyphAtlas();

    /// `quarter` (0..3) shifts the glyph right by quarters of a pixel. When the atlas is full it starts afresh.
    Entry Get(Glyph glyph, float pixelsPerEm, int quarter);
    /// Changes when it starts afresh, which spoils all earlier entries.
    int Generation() const { return generation_; }
    const Shared<Texture>& GetTexture() const { return texture_; }

private:
    struct Shelf {
        int y, height, used;
    };

    void Reset();
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    Entry Add(const Fonts::Bitmap& bitmap);

    Shared<Texture> texture_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Shelf> shelves_;
    int generation_ = 0;
};
