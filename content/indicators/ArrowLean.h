#pragma once

#include "engine/scene/SceneObject.h"

/// Leans the model of the target arrow towards the viewer, who would otherwise see it edge on. Its parent is the arrow,
/// and that one's the camera.
class ArrowLean : public Component {
    COMPONENT(ArrowLean, Component)
public:
    static constexpr int kOrder = 30;  ///< after the camera has moved

    float lean = 58;  ///< degrees

    FIELDS(lean)

private:
    void OnLateFrame() override {
        const SceneObject& arrow = *Object().Parent();
        if (const SceneObject* camera = arrow.Parent())
            Object().SetRotation(AroundAxis(camera->Right(), -lean) * arrow.Rotation());
    }
};
