#pragma once

#include "engine/ui/Graphic.h"

/// Goes through the active widgets of a canvas from back to front, with what their ancestors hand down.
/// The surface is the screen for a screen canvas, and its own plane for a world canvas.
class CanvasWalk {
public:
    struct State {
        float opacity = 1;
        bool blocksPointer = true;
        std::optional<Rect> clip;  ///< on the surface
    };
    using Visit = std::function<void(SceneObject&, const Easel&, const State&)>;
    enum class Skip { Transparent, NotBlocking };

    CanvasWalk(Canvas& canvas, Skip skip);

    /// `visit` must not change the scene.
    void Run(const Visit& visit) const;
    Vec2 ToSurface(Vec3 point) const { return toSurface_ * Vec4(point, 1); }

private:
    static void Inherit(const SceneObject& object, State& state);
    void Descend(SceneObject& object, State state, const Visit& visit) const;
    Easel EaselOf(const Widget& widget) const;

    Canvas& canvas_;
    Skip skip_;
    Mat4 toSurface_{1};
    float density_;
};
