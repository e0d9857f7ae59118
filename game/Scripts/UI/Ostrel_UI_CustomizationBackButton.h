#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

/// The shop's only way out, which is shut while the cart holds anything.
class Ostrel_UI_CustomizationBackButton : public AOstrel_Component {
    COMPONENT(Ostrel_UI_CustomizationBackButton, AOstrel_Component)
public:
    Ref<SceneObject> mainMenuPanel;

    void OnClick();

    FIELDS(mainMenuPanel)
};
