/*
 * Checks layouts, settles the running canvases and gathers their overlays in drawing order,
 * settling again before painting.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Layout.h"

void UiSystem::Settle() {
    for (Layout* layout : layouts) layout->CheckMembers();
    for (Canvas* canvas : canvases) canvas->GetWidget().Settle();
}

const std::vector<Canvas*>& UiSystem::InOrder() {
    // False sorts before true, so canvases in the world come first and lie behind the rest; the id
    // settles ties, which keeps equal orders from swapping.
    std::ranges::sort(canvases, {}, [](Canvas* c) { return std::tuple(!c->inWorld, c->order, c->Id()); });
    return canvases;
}

void UiSystem::CollectOverlays(std::vector<const Overlay*>& overlays) {
    Settle();
    const GlyphAtlas& atlas = Service<GlyphAtlas>();
    const int generation = atlas.Generation();
    for (Canvas* canvas : InOrder()) overlays.push_back(&canvas->Paint());

    // The atlas ran full on the way, so the glyphs painted before that are gone.
    if (atlas.Generation() != generation)
        for (Canvas* canvas : canvases) canvas->Paint();
}
