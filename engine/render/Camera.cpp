/*
 * Turns a camera's pose and lens settings into matrices and point conversions, and picks the
 * camera that draws the screen. The projection and the conversions share one half extent, so they
 * agree on the view's edges. Enabling lists the camera in the Stage, where Main looks for it.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

Camera* Camera::Main() {
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, camera->turn_); };
    Camera* best = nullptr;
    for (Camera* camera : Service<Stage>().cameras)
        if (!camera->target && (!best || rank(camera) > rank(best))) best = camera;
    return best;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::ViewMatrix() const {
    // The shift applies first, then the inverse turn. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps the planes apart and the near one above zero, since the projection divides by both.
    const float from = std::max(nearClip, 0.01f), to = std::max(farClip, from + 0.01f);
    const Vec2 half = HalfExtent(from);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, from, to)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, from, to);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Object().WorldPose().ToLocal(point);
    const Vec2 half = HalfExtent(local.z);
    // In perspective, a point level with the camera has no extent to divide by and gives 0, 0.
    // With a 90 degree view, y = 5 at depth 10 gives 5 / 10 / 2 + 0.5 = 0.75.
    return {half.y == 0 ? Vec2() : Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return Object().WorldPose().ToWorld({(Vec2(point) / PixelSize() * 2.f - 1.f) * HalfExtent(point.z), point.z});
}

bool Camera::Sees(const Bounds& box) const { return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(box); }

Vec2 Camera::HalfExtent(float depth) const {
    const float height = orthographic ? std::max(orthographicSize, 0.001f)
                                      : depth * std::tan(Clamp(fieldOfView, 0.1f, 179) * kDegToRad / 2);
    return {height * Aspect(), height};
}

void Camera::OnEnable() {
    auto& cameras = Service<Stage>().cameras;
    turn_ = 0;
    // Running cameras with turns 0 and 3 make this one 4.
    for (const Camera* other : cameras) turn_ = std::max(turn_, other->turn_ + 1);
    cameras.Add(*this);
}

void Camera::OnDisable() { Service<Stage>().cameras.Remove(*this); }
