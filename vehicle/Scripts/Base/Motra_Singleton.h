#pragma once

#include "engine/scene/Scenes.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// A component of which a scene needs one. Duplicates are left alone. In `T`'s COMPONENT line the base is
/// `Motra_GenericComponent`.
template <class T>
class Motra_Singleton : public Motra_GenericComponent {
public:
    /// The first in the scene, or else a new one.
    static T& Instance() {
        if (T* found = Existing()) return *found;
        return SceneObject::Create(std::string(T::kClassName)).template Add<T>([](T& made) { instance_ = &made; });
    }
    static T* Existing() {
        return Cached(instance_, [] { return Scenes::Find<T>(); });
    }

private:
    static inline Ref<T> instance_;
};
