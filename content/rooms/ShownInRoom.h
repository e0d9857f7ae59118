#pragma once

#include "engine/scene/Component.h"

/// Keeps a widget active only while the player is in a room. It sits on some other object.
class ShownInRoom : public Component {
    COMPONENT(ShownInRoom, Component)
public:
    Ref<SceneObject> target;

    /// Puts one on the widget's parent.
    static void Apply(SceneObject& widget);

    FIELDS(target)

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};
