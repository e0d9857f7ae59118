/*
 * Collects strokes in an array of colours, row by row from the bottom, and copies the result into
 * a texture at the end. Strokes over the whole texture go through Paint, and outlined ones through
 * Shape, which turns a distance into a soft edge; both finish in Blend. Mottle instead scales the
 * pixels that are there, so it affects only what was painted before it. Build leaves the pixels
 * alone, so painting can go on afterwards.
 */
#include "content/kit/TexturePainter.h"

namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower bound on the divisor matters when both ends coincide, as they do for Disc: the
    // share is then 0 / 1e-12 = 0 and the result is the distance to that point.
    return Distance(point, Lerp(from, to, glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f)));
}

float LatticeValue(glm::ivec2 cell, int period, uint32_t seed) {
    // The second remainder brings negative cells into range: with a period of 4, cell -1 gives -1,
    // then 3, then 3. Opposite borders so get the same values, which is what makes the noise tile.
    // The period must not be zero.
    const glm::uvec2 wrapped((cell % period + period) % period);
    // Unsigned on purpose: these products overflow, which is well defined only for unsigned
    // numbers.
    uint32_t hash = wrapped.x * 374761393u + wrapped.y * 668265263u + seed * 2246822519u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>((hash ^ hash >> 16) & 0xffff) / 0x7fff - 1;
}

}  // namespace

TexturePainter::TexturePainter(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void TexturePainter::Paint(const std::function<Color(Vec2)>& shade) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Blend(x, y, shade(MiddleOf(x, y)));
}

void TexturePainter::Fill(Color color) {
    Paint([&](Vec2) { return color; });
}

void TexturePainter::Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Only the distance along this axis counts, so lines of equal colour run at right angles to
    // it.
    const Vec2 along = Normalized(to - from);
    const float length = Distance(from, to);
    Paint([&](Vec2 uv) { return Lerp(fromColor, toColor, InverseLerp(0, length, glm::dot(uv - from, along))); });
}

void TexturePainter::RadialGradient(Vec2 center, float radius, Color inner, Color outer) {
    Paint([&](Vec2 uv) { return Lerp(inner, outer, Ease(InverseLerp(0, radius, Distance(uv, center)))); });
}

void TexturePainter::Mottle(float strength, int cells, int octaves, int seed) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Color& pixel = pixels_[y * width_ + x];
            pixel = pixel.Scaled(1 + strength * Noise(MiddleOf(x, y), cells, octaves, seed));
        }
    }
}

void TexturePainter::Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius) {
    Shape(min, max, color, [&](Vec2 uv) {
        // The box is shrunk by the corner radius, and the radius is taken off the distance again.
        // For a box of 0.2..0.8 with radius 0.1, the middle of the right side gives 0.1 - 0.1 = 0,
        // on the edge, while the sharp corner gives 0.141 - 0.1 = 0.041, outside.
        const Vec2 beyond = glm::abs(uv - (min + max) / 2.f) - (max - min) / 2.f + cornerRadius;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    });
}

void TexturePainter::Disc(Vec2 center, float radius, Color color) { Line(center, center, radius * 2, color); }

void TexturePainter::Ring(Vec2 center, float radius, float width, Color color) {
    Shape(center - radius - width, center + radius + width, color,
          [&](Vec2 uv) { return std::abs(Distance(uv, center) - radius) - width / 2; });
}

void TexturePainter::Line(Vec2 from, Vec2 to, float width, Color color) {
    Shape(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, color,
          [&](Vec2 uv) { return DistanceToSegment(uv, from, to) - width / 2; });
}

void TexturePainter::Polygon(const std::vector<Vec2>& corners, Color color) {
    Vec2 min(1), max(0);
    for (Vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    Shape(min, max, color, [&](Vec2 uv) {
        // The side starts as outside and flips at each edge that a ray to the right crosses, so it
        // ends at -1 after an odd number. Comparing both ends with > counts a shared corner once,
        // and skips level edges, which have no height to interpolate over.
        float nearest = 1, side = 1;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, DistanceToSegment(uv, a, b));
            if ((a.y > uv.y) != (b.y > uv.y) && uv.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, uv.y))) side = -side;
        }
        return nearest * side;
    });
}

void TexturePainter::Shape(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distance) {
    const glm::ivec2 size(width_, height_);
    // The box is widened by a pixel or more for the soft edge, then cut to the texture, since
    // Blend does not check its place. In a width of 64, a shape from 0.25 to 0.5 visits pixels 15
    // to 33.
    const glm::ivec2 first = glm::max(glm::ivec2(min * Vec2(size)) - 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(max * Vec2(size)) + 2, size);
    const float pixelsPerUnit = std::max(width_, height_);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // Half covered on the outline itself, and full from half a pixel inside. The longer
            // side sets the pixel size, so on an oblong texture the edge is sharper along the
            // shorter one.
            const float coverage = Clamp01(0.5f - distance(MiddleOf(x, y)) * pixelsPerUnit);
            if (coverage > 0) Blend(x, y, color.WithAlpha(color.a * coverage));
        }
    }
}

float TexturePainter::Noise(Vec2 uv, int cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    // Each octave has twice the cells and half the weight. Doubling keeps the count whole, so
    // every octave still tiles. Dividing by the total, 1.75 for three octaves, keeps the range the
    // same for any number of them.
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
        const Vec2 point = uv * static_cast<float>(cells), within = glm::fract(point);
        const auto row = [&](int up) {
            const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(0, up);
            return Lerp(LatticeValue(cell, cells, seed * 16 + octave),
                        LatticeValue(cell + glm::ivec2(1, 0), cells, seed * 16 + octave), Ease(within.x));
        };
        sum += Lerp(row(0), row(1), Ease(within.y)) * weight;
        total += weight;
    }
    return total > 0 ? sum / total : 0;
}

Shared<Texture> TexturePainter::Build(Texture::Edge edge) const {
    auto texture = std::make_shared<Texture>(width_, height_);
    texture->edge = edge;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) texture->Set(x, y, pixels_[y * width_ + x]);
    return texture;
}

void TexturePainter::Blend(int x, int y, Color color) {
    Color& pixel = pixels_[y * width_ + x];
    // What shows through is the old opacity times what the new colour lets pass: 0.5 over 0.5
    // gives 0.75, and the new colour then has a share of 0.5 / 0.75, or two thirds, in the mix.
    const float opacity = color.a + pixel.a * (1 - color.a);
    // A clear pixel still takes the colour, or filtering would draw a dark fringe around a soft edge.
    pixel = Lerp(pixel, color, opacity > 0 ? color.a / opacity : 1).WithAlpha(opacity);
}
