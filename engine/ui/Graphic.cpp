/*
 * Repaints only when a fingerprint of the placement, opacity, clip, colours, look and atlas
 * generation changes, and otherwise returns the sketch kept from last time.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Services.h"
#include "engine/ui/Fingerprint.h"
#include "engine/ui/GlyphAtlas.h"

const Sketch& Graphic::Paint(const Easel& easel, float opacity, const std::optional<Rect>& clip) {
    const size_t look = Fingerprint(easel, opacity, clip.value_or(Rect()), color, highlight, LookFingerprint(),
                                    Service<GlyphAtlas>().Generation());
    if (std::exchange(paintedAs_, look) == look) return painted_;

    painted_.Clear();
    Draw(painted_, easel, ShownColor());
    for (Sketch::Vertex& vertex : painted_.vertices) {
        vertex.position = easel.ToSurface(vertex.position);
        vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity + 0.5f);
    }
    // After the move to the surface, where the clip is measured.
    if (clip) painted_.CutTo(*clip);
    return painted_;
}

Color Graphic::ShownColor() const {
    if (highlight.a <= 0) return color;
    // The highlight lies over the colour: both at alpha 0.5 give 0.75, of which the highlight's
    // share is two thirds.
    const float alpha = Lerp(color.a, 1, highlight.a);
    return Lerp(color, highlight, highlight.a / alpha).WithAlpha(alpha);
}
