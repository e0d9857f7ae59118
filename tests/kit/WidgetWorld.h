#pragma once

#include "engine/input/SimulatedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/kit/TestWorld.h"

/// A world with an empty screen canvas, and hands to work it. Pixels count from the bottom left.
struct WidgetWorld : TestWorld {
    template <class T>
    static T& Make(Component& parent, const Spot& spot = {}) {
        return Widget::Create(parent.Object(), std::string(T::kClassName), spot).Object().template GetOrAdd<T>();
    }
    /// By its bottom left corner.
    static Spot Box(float x, float y, float width, float height) {
        return Spot::At(Anchor::BottomLeft, {x, y}, {width, height});
    }
    static Vec2 Middle(Component& part) { return part.Object().Get<Widget>()->ScreenRect().Center(); }

    /// Id 0 is the mouse.
    void Point(Vec2 pixel, bool down, int id = 0) {
        SimulatedInput::Pointer({pixel.x, Screen::Height() - pixel.y}, down, id);
        Frame();
    }
    void Tap(Vec2 pixel, int id = 0) {
        Point(pixel, true, id);
        Point(pixel, false, id);
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
};
