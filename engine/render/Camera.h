#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

enum class Antialiasing {
    None,
    Fast,  ///< an edge filter over the finished picture (FXAA)
    Fine   ///< four samples a pixel
};

/// Looks along its object's z. Every running camera with a target draws into it; of the others, the one with the
/// highest priority, and among equals the one enabled last, draws the screen.
class Camera : public Component {
    COMPONENT(Camera, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    /// The camera that draws the screen; null if there is none.
    static Camera* Main();

    float fieldOfView = 60;  ///< vertical, degrees
    float nearClip = 0.3f;   ///< m
    float farClip = 1000;    ///< m; the haze closes before it
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height of the view, m
    LayerMask cullingMask = LayerMask::All();
    int priority = 0;
    Shared<Texture> target;  ///< from Texture::ForCamera; null draws the screen

    bool drawSky = true;  ///< otherwise `background`, and no haze
    Color background = Colors::black;
    bool shadows = true;
    // These two act on the screen only, not on a target.
    bool postProcessing = true;  ///< lets post volumes and ambient occlusion act
    Antialiasing antialiasing = Antialiasing::None;

    /// Of the target or the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// x and y in pixels from the bottom left; z in metres ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// As WorldToScreen, with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    bool Sees(const Bounds& box) const;

    FIELDS(fieldOfView, nearClip, farClip, orthographic, orthographicSize, cullingMask, priority, target, drawSky,
           background, shadows, postProcessing, antialiasing)

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at that depth, m.
    Vec2 HalfExtent(float depth) const;

    int turn_ = 0;  ///< above that of every camera that was running when this was enabled
};
