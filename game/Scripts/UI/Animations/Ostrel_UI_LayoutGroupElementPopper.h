#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

/// Pops its object and all that is in it, one after another, each time that it is shown.
class Ostrel_UI_LayoutGroupElementPopper : public AOstrel_Component {
    COMPONENT(Ostrel_UI_LayoutGroupElementPopper, AOstrel_Component)
public:
    /// `turn` is the element's place in the order.
    Routine Pop(Ref<SceneObject> element, int turn, Vec3 scale);

private:
    struct Element {
        Ref<SceneObject> object;
        Vec3 defaultScale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Collect(SceneObject& object);

    std::vector<Element> elements_;
};
