/*
 * Pops an object and its active descendants in turn whenever it is enabled. The list and its
 * scales are gathered once, at the first showing, and reused later.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_LayoutGroupElementPopper.h"

#include "game/Scripts/UI/Animations/Ostrel_UI_Pop.h"

namespace {

constexpr float kPopsPerSecond = 25, kSwell = 1.1f, kSeconds = 1.5f;

}  // namespace

void Ostrel_UI_LayoutGroupElementPopper::OnEnable() {
    if (elements_.empty()) Collect(Object());
    // Turns are 0.04 s apart: turn 0 starts at once, turn 5 after 0.2 s.
    for (int turn = 0; const Element& element : elements_) Start(Pop(element.object, turn++, element.defaultScale));
}

void Ostrel_UI_LayoutGroupElementPopper::OnDisable() {
    // Stopped first, so that no pop can overwrite the scales restored below.
    StopRoutines();
    for (const Element& element : elements_)
        if (element.object) element.object->SetLocalScale(element.defaultScale);
}

void Ostrel_UI_LayoutGroupElementPopper::Collect(SceneObject& object) {
    // A parent comes before its children, and each branch is finished before the next.
    elements_.push_back({&object, object.LocalScale()});
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf()) Collect(*child);
}

Routine Ostrel_UI_LayoutGroupElementPopper::Pop(Ref<SceneObject> element, int turn, Vec3 scale) {
    co_await Seconds(turn / kPopsPerSecond);
    co_await Ostrel_UI_Pop::Play(element, scale, kSwell, kSeconds);
}
