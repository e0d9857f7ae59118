#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

/// A component of which a scene has one, made on demand. It ends with its scene.
template <class T>
class Ostrel_Singleton : public AOstrel_Component {
    COMPONENT(Ostrel_Singleton, AOstrel_Component)
public:
    static T& Instance() {
        if (T* found = FirstInScene<T>()) return *found;
        return SceneObject::Create(std::string(T::kClassName)).template Add<T>();
    }
};
