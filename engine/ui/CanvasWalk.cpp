/*
 * Walks a canvas's tree depth first, parents before children, and hands the visitor each widget's
 * placement with the state gathered above it. The constructor settles the widgets before any
 * rectangle is read. Run() starts from what the objects over the canvas hand down, and Descend()
 * narrows its own copy at each level, so siblings do not affect each other.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interactive.h"
#include "engine/ui/WidgetGroup.h"

namespace {
constexpr float kUnseen = 0.004f;
}

CanvasWalk::CanvasWalk(Canvas& canvas, Skip skip) : canvas_(canvas), skip_(skip), density_(canvas.Density()) {
    canvas.GetWidget().Settle();
    if (canvas.inWorld) toSurface_ = glm::inverse(canvas.Object().Matrix());
}

void CanvasWalk::Run(const Visit& visit) const {
    State state;
    for (const SceneObject* above = canvas_.Object().Parent(); above; above = above->Parent()) Inherit(*above, state);
    Descend(canvas_.Object(), state, visit);
}

void CanvasWalk::Inherit(const SceneObject& object, State& state) {
    for (const Component* component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = component->As<WidgetGroup>()) {
            state.opacity *= Clamp01(group->alpha);
            state.blocksPointer &= group->blocksPointer;
        } else if (const auto* control = component->As<Interactive>(); control && !control->interactable) {
            // The pointer flag is left alone, so a disabled control can still be hit.
            state.opacity *= control->disabledOpacity;
        }
    }
}

void CanvasWalk::Descend(SceneObject& object, State state, const Visit& visit) const {
    Inherit(object, state);
    // Once cleared, blocksPointer never returns to true further down, so the whole branch can go.
    if (skip_ == Skip::Transparent ? state.opacity < kUnseen : !state.blocksPointer) return;

    if (const Widget* widget = object.Get<Widget>()) {
        const Easel easel = EaselOf(*widget);
        // Written so that NaN also ends the branch.
        if (!(easel.density > 0)) return;
        visit(object, easel, state);
        // After the visit, so that a widget clips what is below it and not itself.
        if (widget->clipsChildren) {
            const Rect own = easel.OnSurface(easel.rect);
            state.clip = state.clip ? state.clip->Intersection(own) : own;
        }
    }
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf() && !child->Get<Canvas>()) Descend(*child, state, visit);
}

Easel CanvasWalk::EaselOf(const Widget& widget) const {
    const Mat4 matrix = canvas_.inWorld ? toSurface_ * widget.Object().Matrix() : widget.Object().Matrix();
    const Vec2 right = matrix[0], up = matrix[1];
    // A widget scaled by 2 on a world canvas at density 4 gets 8 pixels to a unit; the matrix of a
    // screen canvas holds its density already.
    const float scale = std::max(Length(right), Length(up));
    return {widget.ArrangedRect(), matrix[3], right, up, density_, canvas_.inWorld ? scale * density_ : scale};
}
