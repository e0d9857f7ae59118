#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Camera;

/// The menu's camera: it circles the showroom by itself, and follows drags and the wheel. Angles are in degrees.
class Ostrel_Camera_Orbit : public AOstrel_Component {
    COMPONENT(Ostrel_Camera_Orbit, AOstrel_Component)
public:
    bool orbiting = true;
    float orbitingTimer = 0;  ///< s until it circles again
    Ref<SceneObject> target;
    float distance = 7.5f, targetDistance = 7.5f;  ///< m
    float minDistance = 3, maxDistance = 15;
    float zoomSpeed = 2;  ///< m for each notch
    float xSpeed = 150, ySpeed = 100;
    float orbitSpeed = 0.05f;  ///< times `xSpeed` in a second
    float smoothingSpeed = 10;
    float inputSensitivity = 0.02f;
    float momentumDamping = 0.95f;  ///< the share that is kept from frame to frame
    float minVelocityThreshold = 0.01f;
    Vec2 velocity{};  ///< the last drag
    float yMinLimit = 10, yMaxLimit = 45;
    Vec3 offset{0, -1, 0};  ///< m, in the world
    float focusedFOV = 25, idleFOV = 30;
    float x = 0, y = 0;  ///< the yaw and pitch that it makes for
    float x_Smoothed = 0, y_Smoothed = 0;

    static float ClampAngle(float angle, float min, float max);
    /// For builders: it circles the scene's spawn point unless it has a target.
    void ApplyDefaults();

    FIELDS(orbiting, orbitingTimer, target, distance, targetDistance, minDistance, maxDistance, zoomSpeed, xSpeed,
           ySpeed, orbitSpeed, smoothingSpeed, inputSensitivity, momentumDamping, minVelocityThreshold, velocity,
           yMinLimit, yMaxLimit, offset, focusedFOV, idleFOV, x, y, x_Smoothed, y_Smoothed)

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void WatchPlayer(bool dragging, float scroll);
    void Turn(Vec2 drag);
    void Glide();

    Ref<Camera> cam_;
};
