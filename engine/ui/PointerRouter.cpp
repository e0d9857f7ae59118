/*
 * Keeps a Pointer for each event id and turns raw events into hover, press, drag and click hooks
 * on scene objects. An event first updates what is hovered, and then its phase leads to Press,
 * Drag or Release. Press picks the press and drag targets, which may be different objects, such as
 * a button and the list around it; Drag decides when the second takes over from the first, and
 * Release clears both.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"

namespace {

/// How far a press may wander before it becomes another object's drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;
/// Widgets come and go under a resting mouse; this is how often that is looked into.
constexpr int kFramesPerRestingCheck = 6;

// Value is deduced from the hook alone, so the argument converts to the hook's parameter type. The
// component list is copied because a hook may change it, and IsRunning is asked just before the
// call, so a component that an earlier hook stopped is passed over.
template <class Listener, class Value>
void Tell(SceneObject* object, void (Listener::*hook)(Value), std::type_identity_t<Value> value) {
    if (!object) return;
    for (Component* component : std::vector(object->Components()))
        if (auto* listener = component->As<Listener>(); listener && component->IsRunning()) (listener->*hook)(value);
}

}  // namespace

void PointerRouter::Run() {
    for (const PointerEvent& event : Input::PointerEvents()) Handle(event);
    if (Clock::FrameCount() % kFramesPerRestingCheck == 0) FollowRestingMouse();
    if (const float notches = Input::Wheel(); notches != 0)
        Tell(ListenerAbove<WheelListener>(Widgets::At(Input::MousePosition())), &WheelListener::OnWheel, notches);
}

SceneObject* PointerRouter::NextAbove(const SceneObject& object) {
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

void PointerRouter::Handle(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    Pointer& pointer = pointers_[event.id];
    // A cancelled pointer is over nothing, so its hovered objects get their exit and Release finds
    // no click.
    SceneObject* under = event.phase == Phase::Cancel ? nullptr : Widgets::At(event.position);
    Hover(pointer, under, event);
    if (event.phase == Phase::Down) return Press(pointer, under, event);
    if (event.phase == Phase::Move) return Drag(pointer, event);

    Release(pointer, under, event);
    // A lifted finger points at nothing any more, whereas the mouse goes on hovering.
    if (event.id != PointerEvent::kMouse) Hover(pointer, nullptr, event);
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* under, const PointerEvent& event) {
    if (pointer.hovered.empty() ? !under : under && pointer.hovered.front() == under) return;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = under; object; object = NextAbove(*object)) now.push_back(object);

    // Objects in both lists hear nothing. Going from one button to its neighbour in the same
    // panel, the first gets an exit and the second an enter, but the panel neither.
    const auto before = std::exchange(pointer.hovered, now);
    for (const auto& object : before)
        if (!std::ranges::count(now, object)) Tell(object, &HoverListener::OnPointerExit, event);
    for (const auto& object : now)
        if (!std::ranges::count(before, object)) Tell(object, &HoverListener::OnPointerEnter, event);
}

void PointerRouter::Press(Pointer& pointer, SceneObject* under, const PointerEvent& event) {
    pointer.pressed = ListenerAbove<PressListener>(under);
    pointer.dragged = ListenerAbove<DragListener>(under);
    pointer.downAt = event.position;
    // A press anywhere but on the focused field ends its editing, before the pressed object hears
    // of the press.
    if (TextField* field = TextField::Focused(); field && pointer.pressed != &field->Object()) field->Unfocus();
    Tell(pointer.pressed, &PressListener::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer, PointerEvent event) {
    if (!pointer.dragged) return;
    if (!pointer.dragging) {
        // Until the drag begins, delta is the whole way from the press. OnDragBegin and the first
        // OnDrag both get this, so the distance spent on the threshold is not lost.
        event.delta = event.position - pointer.downAt;
        BeginDragIfFarEnough(pointer, event);
    }
    if (pointer.dragging) Tell(pointer.dragged, &DragListener::OnDrag, event);
}

void PointerRouter::BeginDragIfFarEnough(Pointer& pointer, const PointerEvent& event) {
    const auto takesOver = [&] { return pointer.pressed && pointer.pressed != pointer.dragged; };
    const auto declines = [&](DragListener* listener) { return !listener->WantsDrag(event.delta); };
    // Stays null for the mouse, so WantsDrag is asked only for fingers.
    SceneObject* outer =
        event.id == PointerEvent::kMouse ? nullptr : ListenerAbove<DragListener>(NextAbove(*pointer.dragged));
    // With no rival for the gesture, the slightest motion starts the drag. Otherwise, on a screen
    // 1000 pixels high, it must exceed 14 pixels.
    if (Length(event.delta) <= (outer || takesOver() ? kDragThreshold * Screen::Height() : 0)) return;

    if (outer && std::ranges::any_of(pointer.dragged->GetAll<DragListener>(), declines)) pointer.dragged = outer;
    pointer.dragging = true;
    // Asked again because the target may just have changed: a slider pressed in a list loses its
    // press once the list takes the drag. Clearing `pressed` also rules out a click at release.
    if (takesOver()) Tell(std::exchange(pointer.pressed, nullptr), &PressListener::OnPointerUp, event);
    Tell(pointer.dragged, &DragListener::OnDragBegin, event);
}

void PointerRouter::Release(Pointer& pointer, SceneObject* under, const PointerEvent& event) {
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    // Settled before OnPointerUp, whose listeners may change the scene. An object that is both
    // pressed and dragged can still be clicked.
    const bool clicked = pressed == ListenerAbove<PressListener>(under);
    Tell(pressed, &PressListener::OnPointerUp, event);
    if (clicked) Tell(pressed, &PressListener::OnPointerClick, event);
    if (std::exchange(pointer.dragging, false)) Tell(dragged, &DragListener::OnDragEnd, event);
}

void PointerRouter::FollowRestingMouse() {
    const auto mouse = pointers_.find(PointerEvent::kMouse);
    if (mouse == pointers_.end()) return;
    const Vec2 position = Input::MousePosition();
    Hover(mouse->second, Widgets::At(position), {PointerEvent::Phase::Move, PointerEvent::kMouse, position});
}
