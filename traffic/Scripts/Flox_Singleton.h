#pragma once

#include "engine/scene/Scenes.h"

/// Gives a component class one instance per scene: the one that the scene has, or else a new one.
template <class T>
class Flox_Singleton {
public:
    static T& Instance() {
        return *Cached(instance_, [] {
            T* found = Scenes::Find<T>();
            return found ? found : &SceneObject::Create(std::string(T::kClassName)).Add<T>();
        });
    }

private:
    static inline Ref<T> instance_;
};
