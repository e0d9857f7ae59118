#pragma once

#include "engine/scene/SceneObject.h"

/// The on-screen twin of the mission key. It shows while the player stands in a marker and steers by touch.
class Ostrel_MobileUI_InteractionButton : public Component {
    COMPONENT(Ostrel_MobileUI_InteractionButton, Component)
public:
    Ref<SceneObject> actualButton;  ///< not this object

    void OnInteract();

    FIELDS(actualButton)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
