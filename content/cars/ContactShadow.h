#pragma once

#include "engine/scene/SceneObject.h"

class Body;
class MeshRenderer;
class Wheel;

/// Hides the dark patch under a vehicle while it flies or lies on its side.
class ContactShadow : public Component {
    COMPONENT(ContactShadow, Component)
private:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool StandsOnWheels() const;

    Ref<MeshRenderer> patch_;
    Ref<Body> body_;
    std::vector<Ref<Wheel>> wheels_;
};
