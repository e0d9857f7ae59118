/*
 * Answers what is on the screen and where to press it. `ForEachShown` settles the layout and walks
 * the canvases, giving each visitor a way to turn a part of a widget into visible pixels; `Texts`
 * and both `PressPoint` functions gather their rectangles through it. A candidate pixel then goes
 * through `UnlessCovered`, which runs the hit test of `At` to see whether a press would arrive.
 */
#include "engine/ui/Widgets.h"

#include <ranges>

#include "engine/core/Services.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace {

/// Calls `visit` with each widget that is not transparent, and a function that gives the pixels in view of a part of
/// it.
template <class Visit>
void ForEachShown(Visit visit) {
    UiSystem& system = Service<UiSystem>();
    system.Settle();
    for (Canvas* canvas : system.InOrder()) {
        const Mat4 toWorld = canvas->inWorld ? canvas->Object().Matrix() : Mat4(1);
        const auto each = [&](SceneObject& object, const Easel& easel, const CanvasWalk::State& state) {
            visit(object, easel.rect, [&](const Rect& part) {
                // Without a clip the part is cut by itself and so stays whole. What remains is
                // converted to pixels and cut to the screen, so an empty result means that nothing
                // of it is in view.
                const Rect whole = easel.OnSurface(part), shown = state.clip.value_or(whole).Intersection(whole);
                if (shown.IsEmpty()) return Rect();
                return canvas->ToScreen(shown, toWorld).Intersection({{}, Screen::Size()});
            });
        };
        CanvasWalk(*canvas, CanvasWalk::Skip::Transparent).Run(each);
    }
}

Result<Vec2> UnlessCovered(SceneObject& object, Vec2 pixel) {
    SceneObject* hit = Widgets::At(pixel);
    if (!hit) return Fail("'{}' takes no clicks", object.Path());
    SceneObject* control = PointerRouter::ListenerAbove<PressListener>(hit);
    // A label and its button's background count as one control if the same listener is found above
    // both. The null check keeps two objects without a listener from matching; those pass only if
    // one lies under the other.
    const bool sameControl = control && control == PointerRouter::ListenerAbove<PressListener>(&object);
    if (sameControl || hit->IsUnder(object) || object.IsUnder(*hit)) return pixel;
    return Fail("'{}' is covered by '{}'", object.Path(), hit->Path());
}

}  // namespace

SceneObject* Widgets::At(Vec2 pixel) {
    // Goes through the canvases from last to first, so where they overlap the later one wins.
    for (Canvas* canvas : Service<UiSystem>().InOrder() | std::views::reverse)
        if (SceneObject* hit = canvas->HitTest(pixel)) return hit;
    return nullptr;
}

std::vector<Widgets::ShownText> Widgets::Texts() {
    const auto isWritten = [](const TextBlock::Letter& letter) {
        // Blanks and control characters have codes up to that of the space.
        return letter.code > ' ' && !Fonts::IsIcon(letter.code);
    };
    std::vector<ShownText> texts;
    ForEachShown([&](SceneObject& object, const Rect& rect, auto pixelsOf) {
        Label* label = object.Get<Label>();
        if (!label || !label->IsEnabled() || label->color.a <= 0) return;
        const TextBlock& block = label->Block();
        const Rect pixels = pixelsOf(block.BoundsIn(rect));
        if (!pixels.IsEmpty() && std::ranges::any_of(block.Letters(), isWritten))
            texts.push_back({label, label->PlainText(), pixels});
    });
    return texts;
}

Result<Vec2> Widgets::PressPoint(SceneObject& object) {
    Rect pixels;
    ForEachShown([&](SceneObject& shown, const Rect& rect, auto pixelsOf) {
        if (&shown == &object) pixels = pixelsOf(rect);
    });
    // Still empty if the walk never reached the object. The centre is that of the visible part: a
    // button from 0 to 100 of which only 60 to 100 shows is pressed at 80.
    if (pixels.IsEmpty()) return Fail("'{}' is not a visible widget", object.Path());
    return UnlessCovered(object, pixels.Center());
}

Result<Vec2> Widgets::PressPoint(std::string_view text) {
    // A title may read the same as a button; the button is what is meant.
    std::vector<ShownText> matches = Texts();
    std::erase_if(matches, [text](const ShownText& shown) { return shown.text != text; });
    // False sorts before true, so labels with a press listener go last, and the stable sort keeps
    // the walk's order within each group. Title A, button B, button C, title D become A, D, B, C,
    // and are tried as C, B, D, A.
    std::ranges::stable_sort(matches, {}, [](const ShownText& shown) {
        return PointerRouter::ListenerAbove<PressListener>(&shown.label->Object()) != nullptr;
    });

    // Stands if nothing matches. Otherwise each failed try replaces it, so the caller gets the
    // reason for the last label tried.
    Result<Vec2> point = Fail("no visible label reads '{}'", text);
    for (const ShownText& shown : matches | std::views::reverse)
        if ((point = UnlessCovered(shown.label->Object(), shown.pixels.Center()))) break;
    return point;
}
