#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

/// Turns a sign to the main camera. False if either is missing.
inline bool FaceScreen(SceneObject* sign) {
    const Camera* camera = sign ? Camera::Main() : nullptr;
    if (camera) sign->SetRotation(camera->Object().Rotation());
    return camera != nullptr;
}
