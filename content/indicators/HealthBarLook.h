#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Image;
class Ostrel_HealthBar;
class WidgetGroup;

/// Colours a health bar by its value, and shows it only over other people's cars, from a distance at which it helps.
class HealthBarLook : public Component {
    COMPONENT(HealthBarLook, Component)
public:
    Ref<Ostrel_HealthBar> bar;
    Ref<Canvas> canvas;
    Ref<WidgetGroup> group;
    Ref<Image> fill;

    FIELDS(bar, canvas, group, fill)

private:
    void OnLateFrame() override;
};
