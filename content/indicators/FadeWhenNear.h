#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/WidgetGroup.h"

/// Fades a sign in the world out before it fills the view. It works the group on its object.
class FadeWhenNear : public Component {
    COMPONENT(FadeWhenNear, Component)
public:
    float goneWithin = 9, wholeFrom = 14;  ///< m from the main camera

    FIELDS(goneWithin, wholeFrom)

private:
    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        if (auto* group = camera ? Object().Get<WidgetGroup>() : nullptr)
            group->alpha =
                InverseLerp(goneWithin, wholeFrom, Distance(camera->Object().Position(), Object().Position()));
    }
};
