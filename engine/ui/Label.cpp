/*
 * Sets text into a `TextBlock` and draws its letters as quads from the glyph atlas. Every change
 * of text or style goes through `EditStyle`, which raises `revision_`; the block is set anew when
 * it is next needed and its revision lags behind. Measuring and fitting share that one block, so
 * measuring forgets the last fit.
 */
#include "engine/ui/Label.h"

#include "engine/core/Services.h"
#include "engine/ui/Fingerprint.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Markup.h"

namespace {

constexpr float kShadowDrop = 0.055f;  // ems
/// Smaller text is placed to a quarter of a pixel, so that its spacing is even.
constexpr float kLargeText = 36;  // pixels

/// The density to rasterise for. A scaled object takes it in coarse steps, or an animation would flood the atlas.
float GlyphDensity(const Easel& easel) {
    // Steps are half octaves: a label scaled by 1.3 is rasterised for 1.41, and one scaled by 1.1
    // for 1.
    const float octaves = std::log2(Clamp(easel.density / easel.canvasDensity, 0.25f, 8));
    return easel.canvasDensity * std::exp2(std::round(octaves * 2) / 2);
}

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    EditStyle();
}

std::string Label::PlainText() const { return style_.literal ? text_ : Markup::Plain(text_); }

TextStyle& Label::EditStyle() {
    ++revision_;
    Widget& widget = GetWidget();
    // With both sides fixed, the text cannot change the widget's size, so the layout is left
    // alone.
    if (const Vec2 size = widget.GetSpot().size; size.x <= 0 || size.y <= 0) widget.Invalidate();
    return style_;
}

float Label::ContentWidth() { return UnfittedBlock().Measure(std::numeric_limits<float>::infinity()).x; }
float Label::ContentHeight(float width) { return UnfittedBlock().Measure(width).y; }

TextBlock& Label::UnfittedBlock() {
    if (std::exchange(blockRevision_, revision_) != revision_) block_.SetText(text_, style_);
    fittedInto_.reset();
    return block_;
}

const TextBlock& Label::BlockIn(Vec2 room) {
    if (blockRevision_ != revision_ || fittedInto_ != room) UnfittedBlock().FitInto(room);
    // Set after the call above, because `UnfittedBlock` clears it.
    fittedInto_ = room;
    return block_;
}

void Label::Draw(Sketch& sketch, const Easel& easel, Color shown) {
    // `DrawLetters` reads the block as it stands, so it has to be fitted first.
    const float size = BlockIn(easel.rect.Size()).FontSize();
    if (shadow.a > 0) DrawLetters(sketch, easel, {0, -kShadowDrop * size}, shadow.WithAlpha(shadow.a * shown.a), false);
    DrawLetters(sketch, easel, {}, shown, true);
}

void Label::DrawLetters(Sketch& sketch, const Easel& easel, Vec2 offset, Color base, bool colored) const {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float size = block_.FontSize();
    if (size <= 0) return;
    const float density = std::min(GlyphDensity(easel), GlyphAtlas::kMostPixelsPerEm / size);
    // Snapping only helps when a pixel of the glyph covers one pixel of the surface.
    const bool crisp = easel.IsOnGrid() && std::abs(density / easel.density - 1) < 1e-3f;

    const auto draw = [&](const TextBlock::Letter& letter, Vec2& pen) {
        Vec2 at = pen + Vec2(letter.indent * size, 0);
        pen.x += letter.advance * size;
        if (letter.code <= ' ') return;
        int quarter = 0;
        if (crisp) {
            // Taking off 0.375 of a pixel leaves a remainder that rounds to a quarter from 0 to 3:
            // 10.8 gives pixel 10 and quarter 3, while 10.9 gives pixel 11 and quarter 0.
            const Vec2 corner = easel.Snap(at - Vec2(size * density < kLargeText ? 0.375f / density : 0, 0));
            if (size * density < kLargeText) quarter = ClampInt(RoundToInt((at.x - corner.x) * density * 4), 0, 3);
            at = corner;
        }
        const auto [pixels, uv] = atlas.Get(letter.glyph, size * density, quarter);
        // A letter's own colour still fades with the label; the shadow ignores it.
        const Color tint = colored && letter.color ? letter.color->WithAlpha(letter.color->a * base.a) : base;
        sketch.AddQuad({at + pixels.min / density, at + pixels.max / density}, uv, tint);
    };
    for (size_t i = 0; i < block_.Lines().size(); ++i) {
        const TextBlock::Line& line = block_.Lines()[i];
        Vec2 pen = block_.LineOrigin(i, easel.rect) + offset;
        for (size_t k = line.first; k < line.end; ++k) draw(block_.Letters()[k], pen);
        if (line.cut) draw(block_.Ellipsis(), pen);
    }
}

size_t Label::LookFingerprint() const { return Fingerprint(revision_, shadow); }
