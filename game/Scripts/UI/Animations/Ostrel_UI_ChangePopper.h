#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Label;

/// Pops a widget when text changes. Text that keeps changing pops it once.
class Ostrel_UI_ChangePopper : public AOstrel_Component {
    COMPONENT(Ostrel_UI_ChangePopper, AOstrel_Component)
public:
    float timer = 0;  ///< 1 at a change; it runs out in a third of a second
    bool interacting = false;

    FIELDS(timer, interacting)

protected:
    /// For a subclass's late hook. True in the frame in which a pop begins.
    bool Watch(std::span<const Ref<Label>> texts, SceneObject& popped);

private:
    void OnEnable() override { Calm(); }
    void OnDisable() override { Calm(); }
    void Calm();

    std::vector<std::string> oldText_;
    std::optional<Vec3> defaultScale_;
};
