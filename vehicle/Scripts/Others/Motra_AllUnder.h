#pragma once

#include "engine/scene/SceneObject.h"

/// Every `T` on and below `root`, as handles to keep.
template <class T>
std::vector<Ref<T>> AllUnder(const SceneObject& root, Search search = Search::InactiveToo) {
    const std::vector<T*> found = root.GetAllInChildren<T>(search);
    return {found.begin(), found.end()};
}
