/*
 * Packs glyph bitmaps into one texture, on shelves of fixed height. Get() finds an entry or has
 * Add() reserve room, write the pixels and work out both rectangles. When no room is left, Reset()
 * forgets the entries and raises the generation, by which their users can tell.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Services.h"

namespace {
constexpr int kBorder = 1, kShelfStep = 8;  // pixels
constexpr int kSizeSteps = 4;               // to a pixel
}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(kSize, kSize, Texture::Format::Alpha)) {
    texture_->filter = Texture::Filter::Linear;
    texture_->edge = Texture::Edge::Clamp;
    // kSolidUv is the middle of this patch, so linear filtering there reads only solid pixels.
    texture_->Write(0, 0, 4, 4, std::vector<uint8_t>(16, 255));
    Reset();
}

void GlyphAtlas::Reset() {
    entries_.clear();
    shelves_ = {{0, kShelfStep, kShelfStep}};  // past the solid patch
    ++generation_;
}

GlyphAtlas::Entry GlyphAtlas::Get(Glyph glyph, float pixelsPerEm, int quarter) {
    // 12.3 pixels become 49 steps, drawn at 12.25; at least one step keeps the size above zero.
    const int steps = std::max(RoundToInt(pixelsPerEm * kSizeSteps), 1);
    const uint64_t key = uint64_t{glyph.Key()} << 32 | steps << 2 | quarter;
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    // Add() may clear entries_, so the new entry goes in only afterwards.
    const Entry entry = Add(Service<Fonts>().Rasterise(glyph, 1.f * steps / kSizeSteps, quarter / 4.f));
    return entries_[key] = entry;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
    // Rounded up to a multiple of 8, so heights of 9 to 16 share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves_, [&](Shelf s) { return s.height == height && s.used + size.x <= kSize; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.back().y + shelves_.back().height;
        if (top + height > kSize || size.x > kSize) return {};
        shelf = shelves_.insert(shelf, {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

GlyphAtlas::Entry GlyphAtlas::Add(const Fonts::Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2 * kBorder;
    auto place = Reserve(size);
    if (!place) {
        Reset();
        place = Reserve(size);
        if (!place) return {};
    }

    // Bitmap rows run from the top and the texture's from the bottom: of 3 rows, the first lands
    // in row 3 of 0 to 4. The zero border also overwrites what was there before a reset.
    std::vector<uint8_t> rows(size.x * size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x,
                    &rows[(size.y - 1 - kBorder - y) * size.x + kBorder]);
    texture_->Write(place->x, place->y, size.x, size.y, rows);

    const Vec2 corner = bitmap.corner - glm::ivec2(0, bitmap.size.y) - kBorder;
    return {{corner, corner + Vec2(size)}, {Vec2(*place) / float{kSize}, Vec2(*place + size) / float{kSize}}};
}
