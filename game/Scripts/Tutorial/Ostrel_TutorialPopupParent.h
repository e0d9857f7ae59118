#pragma once

#include "engine/scene/Component.h"

/// Marks the widget that tutorial popups are put under, and stretched over.
class Ostrel_TutorialPopupParent : public Component {
    COMPONENT(Ostrel_TutorialPopupParent, Component)
};
