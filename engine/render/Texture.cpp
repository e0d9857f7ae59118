/*
 * Stores pixels row by row from the bottom and gathers the changed rows into one range, which the
 * renderer collects with `TakeChangedRows`.
 */
#include "engine/render/Texture.h"

#include <cstring>

// `OffsetOf` reads the size and format, so `bytes_` must stay declared after them. The offset of
// the row past the end is the total size: 4 by 2 in RGBA gives 32.
Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), bytes_(OffsetOf(0, height_)) {}

Shared<Texture> Texture::ForCamera(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    // Without bytes `Holds` is false everywhere, so reads give clear and writes do nothing.
    texture->bytes_ = std::vector<uint8_t>();
    texture->edge = Edge::Clamp;
    texture->filter = Filter::Linear;
    return texture;
}

Color Texture::Get(int x, int y) const {
    if (!Holds(x, y)) return Colors::clear;
    const uint8_t* at = &bytes_[OffsetOf(x, y)];
    return (format_ == Format::Rgba ? Pixel{at[0], at[1], at[2], at[3]} : Pixel{255, 255, 255, at[0]}).ToColor();
}

void Texture::Set(int x, int y, Color color) {
    if (!Holds(x, y)) return;
    const Pixel pixel = Pixel::From(color);
    if (format_ == Format::Rgba)
        std::memcpy(&bytes_[OffsetOf(x, y)], &pixel, sizeof pixel);
    else
        bytes_[OffsetOf(x, y)] = pixel.a;
    MarkChanged(y, y + 1);
}

void Texture::Fill(Color color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Set(x, y, color);
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    // All or nothing: a rectangle that sticks out, or too few bytes, changes no pixel.
    if (width <= 0 || height <= 0 || !Holds(x, y) || !Holds(x + width - 1, y + height - 1)) return;
    const size_t rowSize = static_cast<size_t>(width) * BytesPerPixel();
    if (bytes.size() < rowSize * height) return;
    for (int row = 0; row < height; ++row) std::memcpy(&bytes_[OffsetOf(x, y + row)], &bytes[row * rowSize], rowSize);
    MarkChanged(y, y + height);
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(changed_, {}); }

void Texture::MarkChanged(int firstRow, int endRow) {
    // An `end` of 0 means that nothing is pending. Rows 2 and 7 together give 2..8, including the
    // untouched ones between.
    changed_.first = changed_.end == 0 ? firstRow : std::min(changed_.first, firstRow);
    changed_.end = std::max(changed_.end, endRow);
}
