#pragma once

#include "engine/scene/SceneObject.h"

namespace Motra_TryGetComponentInChildren {

/// Looks at direct children only, active or not.
template <class T>
T* Get(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children())
        if (T* found = child->Get<T>()) return found;
    return nullptr;
}

}  // namespace Motra_TryGetComponentInChildren
