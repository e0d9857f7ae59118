/*
 * Ties each overlay source to the `Stage` from construction to destruction.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Stage.h"

OverlaySource::OverlaySource() { Service<Stage>().overlays.Add(*this); }

OverlaySource::~OverlaySource() {
    // Only an existing stage is asked, as the source may outlive it.
    if (Stage* stage = Services::Existing<Stage>()) stage->overlays.Remove(*this);
}
