#pragma once

#include <functional>
#include <vector>

#include "engine/render/Texture.h"

/// Paints a texture. Places and lengths are in texture coordinates: 0..1 from the bottom left. Every stroke is blended
/// over what is there by its opacity, and shapes have smooth edges.
class TexturePainter {
public:
    TexturePainter(int width, int height, Color background = Colors::clear);

    /// Blends the colour that `shade` gives for the middle of each pixel.
    void Paint(const std::function<Color(Vec2 uv)>& shade);
    void Fill(Color color);
    void Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    void RadialGradient(Vec2 center, float radius, Color inner, Color outer);
    /// Varies the brightness by up to `strength` either way, in blotches of which `cells` span the texture. It tiles.
    void Mottle(float strength, int cells, int octaves = 3, int seed = 0);

    void Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius = 0);
    void Disc(Vec2 center, float radius, Color color);
    void Ring(Vec2 center, float radius, float width, Color color);
    /// With round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Polygon(const std::vector<Vec2>& corners, Color color);
    /// Any shape within a box, given by the distance to its edge, which is negative inside.
    void Shape(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2 uv)>& distance);

    /// Smooth noise in -1..1 that repeats at whole coordinates.
    static float Noise(Vec2 uv, int cells, int octaves = 3, int seed = 0);

    Shared<Texture> Build(Texture::Edge edge = Texture::Edge::Repeat) const;

private:
    Vec2 MiddleOf(int x, int y) const { return (Vec2(x, y) + 0.5f) / Vec2(width_, height_); }
    void Blend(int x, int y, Color color);

    int width_, height_;
    std::vector<Color> pixels_;
};
