/*
 * Judges visibility by the main camera alone; without one, nothing counts as visible.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsRunning() && camera && camera->cullingMask.Has(Object().Layer()) && camera->Sees(WorldBounds());
}
