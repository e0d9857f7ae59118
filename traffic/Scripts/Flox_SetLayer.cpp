/*
 * Reads layerName only after the wait, so a change made during the first frame counts.
 */
#include "traffic/Scripts/Flox_SetLayer.h"

#include "engine/scene/SceneObject.h"

Routine Flox_SetLayer::SetLayer() {
    co_await EndOfFrame();
    Object().SetLayer(Layers::Named(layerName));
}
