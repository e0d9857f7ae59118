#pragma once

#include "engine/ui/Widget.h"

/// A component that works on its object's widget, which it adds if there is none.
class WidgetPart : public Component {
    COMPONENT(WidgetPart, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    Widget& GetWidget() const { return widget_ ? *widget_ : *(widget_ = &Object().GetOrAdd<Widget>()); }

protected:
    void OnCreate() override { GetWidget().Invalidate(); }

private:
    mutable Ref<Widget> widget_;
};
