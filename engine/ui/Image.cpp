/*
 * Builds the triangles of a rectangle, rounded shape or ring from nested loops of vertices, whose
 * colours blend from loop to loop to give soft edges. `Draw` adds shadow, body and outline to one
 * sketch in that order. `Shade` recolours the body in place, so it runs before the outline is
 * added, and `CutToFill` runs last, on all of it. `Contours` finds its loops by counting back from
 * the end of the sketch, so nothing else may add vertices while a band is being built.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Fingerprint.h"
#include "engine/ui/GlyphAtlas.h"

namespace {

/// Draws a rounded rectangle as nested loops, blending the colour from each loop to the next.
class Contours {
public:
    struct Stop {
        float inset;
        Color color;
    };

    /// `reach` is how far outside the rectangle a loop may lie.
    Contours(Sketch& sketch, const Rect& rect, float radius, float reach, float density)
        : sketch_(sketch),
          rect_(rect),
          half_(std::min(rect.Size().x, rect.Size().y) / 2),
          radius_(Clamp(radius, 0, half_)) {
        // A chord then strays from its arc by less than a sixth of a pixel.
        const float pixels = (radius_ + reach) * density;
        // Below one pixel each corner is a single point. At 16 pixels, 1.4 * 4 = 5.6 gives 6
        // steps, and so loops of 28 vertices.
        steps_ = pixels < 1 ? 0 : ClampInt(RoundToInt(1.4f * std::sqrt(pixels)), 2, 48);
    }

    // Insets must rise from stop to stop. When a stop is skipped, the next loop joins the last one
    // that was added.
    void AddBands(std::initializer_list<Stop> stops) {
        for (const Stop& stop : stops) {
            if (&stop != stops.begin() && stop.inset - (&stop - 1)->inset < 1e-4f)
                continue;  // a hairline has no middle
            AddLoop(stop);
            if (&stop != stops.begin())
                sketch_.AddBand(sketch_.Count() - 2 * LoopSize(), sketch_.Count() - LoopSize(), LoopSize());
        }
    }

    /// A band between two insets, whose edges fade over `blur`.
    void AddRing(float outer, float inner, float blur, Color color) {
        const float middle = (outer + inner) / 2;
        // A ring thinner than its blur stays below full strength: 1 wide with a blur of 2, it
        // peaks at half the alpha. Its two solid stops then meet in the middle, and `AddBands`
        // drops the second.
        const Color clear = color.WithAlpha(0), solid = color.WithAlpha(color.a * Clamp01((inner - outer) / blur));
        AddBands({{outer - blur / 2, clear},
                  {std::min(outer + blur / 2, middle), solid},
                  {std::max(inner - blur / 2, middle), solid},
                  {inner + blur / 2, clear}});
    }

    void FillLastLoop() { sketch_.AddFan(sketch_.Count() - LoopSize(), LoopSize()); }

private:
    uint32_t LoopSize() const { return 4 * (steps_ + 1); }

    void AddLoop(const Stop& stop) {
        const float inset = std::min(stop.inset, half_), radius = steps_ ? std::max(radius_ - inset, 0.f) : 0;
        // With a radius of 10, insets of 0 and 4 both keep the arc centres 10 in, with arms of 10
        // and 6. At 12 the arm is 0 and the sharp corner itself moves in.
        const Rect centers = rect_.Inset(inset + radius);
        const Pixel color = Pixel::From(stop.color);
        const float angle = kPi / 2 / std::max(steps_, 1), cosine = std::cos(angle), sine = std::sin(angle);
        Vec2 start(radius, 0);
        for (const Vec2& corner : {Anchor::TopRight, Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight}) {
            Vec2 arm = start;
            for (int i = 0; i <= steps_; ++i, arm = {arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine})
                sketch_.vertices.push_back({centers.At(corner) + arm, GlyphAtlas::kSolidUv, color});
            start = {-start.y, start.x};
        }
    }

    Sketch& sketch_;
    Rect rect_;
    float half_, radius_;
    int steps_;
};

Vec2 DirectionOf(Fill fill) {
    return {(fill == Fill::Rightwards) - (fill == Fill::Leftwards),
            (fill == Fill::Upwards) - (fill == Fill::Downwards)};
}

}  // namespace

void Image::Draw(Sketch& sketch, const Easel& easel, Color shown) {
    const bool hasOutline = !sprite && outline.a > 0, hasShadow = !sprite && shadow.a > 0;
    // The negated comparison also catches an amount that is not a number.
    if (easel.rect.IsEmpty() || (fill != Fill::None && !(fillAmount > 0))) return;

    // An edge fades over at least one pixel, which also keeps the divisor in `AddRing` above 0.
    const float pixel = 1 / easel.density, blur = std::max(softness, pixel);
    Rect rect{easel.Snap(easel.rect.min), easel.Snap(easel.rect.max)};
    // Snapping can empty a tiny rectangle or make a disc wider than it is high, so these keep
    // their exact place.
    if (rect.IsEmpty() || cornerRadius >= kRound) rect = easel.rect;
    Contours contours(sketch, ShapeFilling(rect), cornerRadius, hasShadow ? shadowSize : softness / 2, easel.density);

    // The shadow stops at the edge of the shape instead of filling it, so it does not darken a
    // translucent body.
    if (hasShadow) {
        const auto faded = [this](float share) { return shadow.WithAlpha(shadow.a * share); };
        contours.AddBands({{-shadowSize, faded(0)},
                           {-0.6f * shadowSize, faded(0.12f)},
                           {-0.25f * shadowSize, faded(0.48f)},
                           {-pixel / 2, faded(1)},
                           {pixel / 2, faded(0)}});
    }
    const uint32_t firstOfBody = sketch.Count();
    if (shown.a > 0 && ringWidth > 0) {
        contours.AddRing(0, ringWidth, blur, shown);
    } else if (shown.a > 0) {
        contours.AddBands({{-blur / 2, shown.WithAlpha(0)}, {blur / 2, shown}});
        contours.FillLastLoop();
    }
    // Measured against the whole rectangle, so the gradient and the picture stay put while the
    // fill grows.
    Shade(sketch, firstOfBody, rect);
    if (hasOutline) contours.AddRing(0, std::max(std::round(outlineWidth / pixel), 1.f) * pixel, pixel, outline);
    CutToFill(sketch, rect, pixel);
}

void Image::Shade(Sketch& sketch, uint32_t first, const Rect& rect) const {
    const bool graded = !(gradient == Colors::white);
    for (Sketch::Vertex& vertex : std::span(sketch.vertices).subspan(first)) {
        const Vec2 share = (vertex.position - rect.min) / rect.Size();
        if (sprite) vertex.uv = uv.At(share);
        if (!graded) continue;
        // Towards (0, -1), the top edge has a weight of 0 and the bottom edge 1.
        const Color tint = Lerp(Colors::white, gradient, 0.5f + glm::dot(share - 0.5f, gradientTowards));
        vertex.color = Pixel::From(vertex.color.ToColor() * tint);
    }
}

/// A rounded bar keeps both its round ends as it fills.
Rect Image::ShapeFilling(const Rect& rect) const {
    const Vec2 direction = DirectionOf(fill), size = rect.Size();
    if (sprite || ringWidth > 0) return rect;
    // The shape stays long enough for both ends: 100 wide with a radius of 10, at 0.05 it is still
    // 20 long, and `CutToFill` then cuts it at 5.
    const float ends = std::min({2 * cornerRadius, size.x, size.y});
    const Vec2 missing = direction * (size - glm::max(size * Clamp01(fillAmount), ends));
    return {rect.min - glm::min(missing, 0.f), rect.max - glm::max(missing, 0.f)};
}

void Image::CutToFill(Sketch& sketch, const Rect& rect, float pixel) const {
    const float amount = Clamp01(fillAmount), end = fillStart + fillSweep * amount;
    const Vec2 direction = DirectionOf(fill);
    // A radial fill is cut even when full, since its sweep may be less than a turn. A negative
    // sweep puts `end` before `fillStart`, hence the ordering.
    if (fill == Fill::Radial)
        sketch.CutToSector(rect.Center(), std::min(fillStart, end), std::max(fillStart, end), pixel);
    else if (fill != Fill::None && amount < 1)
        sketch.Cut(rect.At(0.5f + direction * (amount - 0.5f)), -direction);
}

size_t Image::LookFingerprint() const {
    // Exchanging one texture for another moves no vertex, so only the presence of a sprite counts.
    return Fingerprint(sprite != nullptr, uv, cornerRadius, ringWidth, softness, gradient, gradientTowards, outline,
                       outlineWidth, shadow, shadowSize, fill, fillAmount, fillStart, fillSweep);
}
