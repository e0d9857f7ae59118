#pragma once

#include "vehicle/Scripts/Others/Motra_TryGetComponentInChildren.h"

/// The place of one kind of module on a vehicle or its add-on hub, read as `car.Engine()`. Modules file themselves in
/// it; while it is empty, reading looks among the holder's direct children. Only a reader needs `T`'s header.
template <class T>
class Motra_Slot {
public:
    explicit Motra_Slot(const Component& holder) : holder_(holder) {}

    T* operator()() const {
        return Cached(module_, [this] { return Motra_TryGetComponentInChildren::Get<T>(holder_.Object()); });
    }
    void Set(T* module) { module_ = module; }
    /// Without searching.
    bool IsFilled() const { return module_ != nullptr; }

private:
    const Component& holder_;
    mutable Ref<T> module_;
};
