#pragma once

#include "engine/scene/Scenes.h"

/// The oldest active T, remembered for as long as it exists; null while there is none. It is found also before its
/// creation hook has run, so nobody depends on the order of creation.
template <class T>
T* FirstInScene() {
    static Ref<T> found;
    return Cached(found, [] { return Scenes::Find<T>(); });
}
