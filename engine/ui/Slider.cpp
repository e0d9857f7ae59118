/*
 * Keeps a value within a range and places the fill and handle by anchors at its share. Pointer
 * positions reach it through OnDrag and SetValue, which notifies; range and field changes go
 * through SetValueSilently.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/ScrollView.h"

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after rounding and clamping, so pulling beyond an end does not notify again.
    if (value_ != before) onChanged(value_);
}

void Slider::SetValueSilently(float value) {
    // A stored NaN would differ from itself and notify at every call.
    if (std::isnan(value)) return;
    value_ = Clamp(wholeNumbers ? RoundToInt(value) : value, min_, max_);
    if (fill) fill->SetAnchors({0, 0}, {Share(), 1});
    if (handle) handle->SetAnchors({Share(), 0.5f}, {Share(), 0.5f});
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValueSilently(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Interactive::OnPointerDown(event);
    // A finger may only be on its way to scroll the list that this is in.
    if (event.id == PointerEvent::kMouse || !Object().GetInParents<ScrollView>()) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Widget& along = track ? *track : GetWidget();
    const Rect rect = along.LocalRect();
    SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, along.FromScreen(event.position).x)));
}
