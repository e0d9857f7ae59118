#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

/// A colour in four bytes, as textures and vertices store it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps to 0..1.
    static constexpr Pixel From(Color color) {
        const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, or what a camera draws into. Row 0 is the bottom one, at v = 0.
class Texture : public Asset {
public:
    enum class Format {
        Rgba,
        Alpha  ///< one byte a pixel, drawn as white of that opacity
    };
    enum class Edge { Repeat, Clamp };
    enum class Filter {
        Nearest,
        Linear,
        Mipmapped  ///< for anything that is seen from afar
    };
    /// A run of rows.
    struct Rows {
        int first = 0, end = 0;
    };

    /// Starts out clear.
    Texture(int width, int height, Format format = Format::Rgba);
    /// A texture for `Camera::target`. Its pixels stay on the GPU.
    static Shared<Texture> ForCamera(int width, int height);

    Edge edge = Edge::Repeat;
    Filter filter = Filter::Mipmapped;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
    /// Empty for a camera's texture.
    std::span<const uint8_t> Bytes() const { return bytes_; }

    /// Outside the picture, reading gives clear and writing does nothing.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);
    void Fill(Color color);
    /// Replaces a rectangle with tightly packed rows in this texture's format. Only changed rows go to the GPU again.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> bytes);

    /// For the renderer: the rows written since the last call.
    Rows TakeChangedRows();

private:
    bool Holds(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_ && !bytes_.empty(); }
    size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * BytesPerPixel(); }
    void MarkChanged(int firstRow, int endRow);

    int width_, height_;
    Format format_;
    std::vector<uint8_t> bytes_;
    Rows changed_;
};
