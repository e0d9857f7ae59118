#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/Math.h"

struct Glyph {
    uint16_t face = 0, index = 0;
    float advance = 0;  ///< in ems

    uint32_t Key() const { return face << 16 | index; }
};

/// The typeface, regular and bold, and the icon font, from the folder "fonts" beside the program. A service.
class Fonts {
public:
    /// Good until the next one is made.
    struct Bitmap {
        glm::ivec2 size;
        glm::ivec2 corner;                  ///< the top left, from the glyph's origin; y is up
        std::span<const uint8_t> coverage;  ///< rows from the top
    };

    Fonts();
    ~Fonts();

    static bool IsIcon(char32_t code) { return code >= 0xF000 && code <= 0xF8FF; }
    /// A character that the fonts lack is a box.
    Glyph Find(char32_t code, bool bold);
    /// In ems.
    float Kerning(Glyph left, Glyph right);
    /// `shift` moves the outline right by a part of a pixel.
    Bitmap Rasterise(Glyph glyph, float pixelsPerEm, float shift);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
};
