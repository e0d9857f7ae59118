#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListeners.h"

/// Follows the mouse and each finger, and tells the listeners under them.
class PointerRouter {
public:
    /// Hands out the events of this frame.
    void Run();

    /// `object` or its nearest ancestor with a running listener of that kind; null if there is none.
    template <class Listener>
    static SceneObject* ListenerAbove(SceneObject* object) {
        const auto listens = [](Component* component) { return component->As<Listener>() && component->IsRunning(); };
        while (object && std::ranges::none_of(object->Components(), listens)) object = NextAbove(*object);
        return object;
    }

private:
    struct Pointer {
        std::vector<Ref<SceneObject>> hovered;  ///< the object under it, and all ancestors
        Ref<SceneObject> pressed, dragged;
        Vec2 downAt;
        bool dragging = false;
    };

    /// Events stop at a canvas, so that a pop-up list does not move the scroll view it came from.
    static SceneObject* NextAbove(const SceneObject& object);

    void Handle(const PointerEvent& event);
    void Hover(Pointer& pointer, SceneObject* under, const PointerEvent& event);
    void Press(Pointer& pointer, SceneObject* under, const PointerEvent& event);
    void Drag(Pointer& pointer, PointerEvent event);
    void BeginDragIfFarEnough(Pointer& pointer, const PointerEvent& event);
    void Release(Pointer& pointer, SceneObject* under, const PointerEvent& event);
    void FollowRestingMouse();

    std::map<int, Pointer> pointers_;
};
