/*
 * Looks up layers by name and moves objects, with or without their children, onto them. Both
 * moving functions check that the layer exists and warn if it does not; EnsureLayer also obeys the
 * settings and reports whether anything changed.
 */
#include "engine/scene/SceneObject.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Ostrel.h"

namespace Ostrel {
namespace {

/// True if any object changed its layer.
bool MoveToLayer(SceneObject& object, int layer, bool recursive) {
    bool moved = object.Layer() != layer;
    if (moved) object.SetLayer(layer);
    // The |= operator evaluates its right side even when moved is already true. With || the walk
    // would skip the remaining children after the first change.
    if (recursive)
        for (SceneObject* child : object.Children()) moved |= MoveToLayer(*child, layer, true);
    return moved;
}

}  // namespace

// An empty name gives -1 without a lookup, which LayerExists reads as missing.
int GetLayerIndex(std::string_view layerName) { return layerName.empty() ? -1 : Layers::Named(layerName); }
bool LayerExists(std::string_view layerName) { return GetLayerIndex(layerName) >= 0; }
LayerMask GetLayerMask(std::string_view layerName) { return LayerMask::Only(GetLayerIndex(layerName)); }

bool IsOnLayer(const SceneObject* object, std::string_view layerName) {
    return object && object->Layer() == GetLayerIndex(layerName);
}

void SetLayerRecursively(SceneObject* object, std::string_view layerName, bool recursive) {
    if (!object) return;
    if (LayerExists(layerName))
        MoveToLayer(*object, GetLayerIndex(layerName), recursive);
    else
        DebugLogWarning(*object, fmt::format("SetLayerRecursively: Layer '{}' does not exist in the project. "
                                             "Please add it to Tags and Layers.",
                                             layerName));
}

bool EnsureLayer(SceneObject* object, std::string_view layerName, bool recursive) {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // Without settings the automatic management counts as on. False can mean refused or already in
    // place.
    if (!object || (settings && !settings->enableAutoLayerManagement)) return false;
    if (LayerExists(layerName)) return MoveToLayer(*object, GetLayerIndex(layerName), recursive);

    DebugLogWarning(*object, fmt::format("EnsureLayer: Layer '{}' does not exist in the project.", layerName));
    return false;
}

}  // namespace Ostrel
