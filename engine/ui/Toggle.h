#pragma once

#include "engine/ui/Interactive.h"

/// A switch or a tick box.
class Toggle : public Interactive {
    COMPONENT(Toggle, Interactive)
public:
    Event<bool> onChanged;
    Ref<Graphic> mark;  ///< fades in when it is on
    Ref<Widget> knob;   ///< slides from the left end of its parent to the right

    bool IsOn() const { return on_; }
    /// Notifies if it changes.
    void SetOn(bool on);
    void SetOnSilently(bool on) { on_ = on; }

    FIELDS(onChanged, mark, knob, on_)

private:
    void OnEnable() override { Show(on_); }
    void OnFirstFrame() override { Show(on_); }
    void OnFrame() override;
    void OnUsed(const PointerEvent&) override { SetOn(!on_); }
    void Show(float share);

    bool on_ = false;
    float shown_ = 0;
};
