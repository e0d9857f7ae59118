#pragma once

#include "engine/ui/Graphic.h"

/// Which way an image grows with its `fillAmount`.
enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Radial };

/// A rectangle, rounded rectangle, disc or ring with smooth edges, plain or showing a texture.
class Image : public Graphic {
    COMPONENT(Image, Graphic)
public:
    static constexpr float kRound = 1e6f;  ///< the corner radius of a disc or a pill

    /// A picture, or what a camera draws. Each change of texture along the canvas is a draw call.
    Shared<Texture> sprite;
    Rect uv{{0, 0}, {1, 1}};

    float cornerRadius = 0;
    float ringWidth = 0;  ///< above 0, only a band along the edge is drawn
    float softness = 0;   ///< the width of the blurred edge, for a glow

    Color gradient = Colors::white;  ///< multiplies the colour, more and more towards one side
    Vec2 gradientTowards{0, -1};

    // Only without a sprite
    Color outline = Colors::clear;
    float outlineWidth = 1;
    Color shadow = Colors::clear;
    float shadowSize = 16;

    Fill fill = Fill::None;
    float fillAmount = 1;   ///< 0..1; clamped when drawn
    float fillStart = 0;    ///< radial: degrees clockwise from the top
    float fillSweep = 360;  ///< radial: degrees when full; negative runs anticlockwise

    /// Clamps; not a number is 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    const Shared<Texture>* OwnTexture() const override { return sprite ? &sprite : nullptr; }

    FIELDS(sprite, uv, cornerRadius, ringWidth, softness, gradient, gradientTowards, outline, outlineWidth, shadow,
           shadowSize, fill, fillAmount, fillStart, fillSweep)

private:
    void Draw(Sketch& sketch, const Easel& easel, Color shown) override;
    size_t LookFingerprint() const override;
    void Shade(Sketch& sketch, uint32_t first, const Rect& rect) const;
    Rect ShapeFilling(const Rect& rect) const;
    void CutToFill(Sketch& sketch, const Rect& rect, float pixel) const;
};
