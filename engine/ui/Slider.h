#pragma once

#include "engine/ui/Interactive.h"

/// Picks a number along a horizontal track.
class Slider : public Interactive, public DragListener {
    COMPONENT(Slider, Interactive)
public:
    Event<float> onChanged;
    bool wholeNumbers = false;
    Ref<Widget> track;   ///< its width is the range; without it, the slider's own
    Ref<Widget> fill;    ///< a child of the track, stretched from its left end to the value
    Ref<Widget> handle;  ///< a child of the track

    float Value() const { return value_; }
    /// Clamps, and notifies if it changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    float Max() const { return max_; }
    /// Clamps the value, and notifies nobody.
    void SetRange(float min, float max);
    /// Where the value lies in the range, 0..1.
    float Share() const { return InverseLerp(min_, max_, value_); }

    void OnFieldsWritten() override { SetValueSilently(value_); }
    FIELDS(onChanged, wholeNumbers, track, fill, handle, value_, min_, max_)

private:
    void OnEnable() override { SetValueSilently(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnUsed(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
    void OnDrag(const PointerEvent& event) override;

    float value_ = 0, min_ = 0, max_ = 1;
};
