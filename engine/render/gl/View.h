#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Layers.h"

class Camera;
class Light;
class PostVolume;

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
/// Squares a display colour. What lies above 1 is taken as brightness, and leaves the hue alone.
inline Vec3 ToLinear(Color color) {
    const Vec3 rgb = glm::max(Vec3(color.r, color.g, color.b), 0.f);
    return rgb * rgb / std::max({1.f, rgb.r, rgb.g, rgb.b});
}

/// The uniform block that all shaders share, member for member.
struct ViewUniforms {
    struct Lamp {
        Vec4 position;  ///< w: 1 / range squared
        Vec4 color;     ///< linear; w and `cone` give the share of light by direction: dot(cone, direction) + w
        Vec4 cone;
    };

    Mat4 viewProjection{1};
    Mat4 toShadow{1};                 ///< to the shadow map's u, v and depth
    Vec4 eye, right, up, forward;     ///< right and up reach the edge of the view at a depth of 1
    Vec4 toSun, sunLight, sunGlow;    ///< the light is linear; the glow is added to the sky around the sun
    Vec4 zenith, horizon, ground;     ///< display colours; zenith.w: stars; horizon.w: seconds, for the clouds' drift
    Vec4 cloud;                       ///< w: cover
    Vec4 ambientAbove, ambientBelow;  ///< linear
    Vec4 haze;                        ///< start, 1 / depth
    Vec4 shadow;                      ///< a texel in u, a texel in metres, strength
    Vec4 glow;                        ///< threshold, slope, constant
    std::array<Lamp, Graphics::kMostLights> lamps;
};

/// What one camera sees in one frame, and the light it sees it in. It makes no call to the GPU.
class View {
public:
    struct Shadows {
        Mat4 viewProjection;
        Frustum frustum;
        int mapSize;
        float texel;  ///< m
    };

    explicit View(const Camera& camera);

    /// From the eye to the nearest point of the box.
    float DistanceTo(const Bounds& box) const { return Distance(eye, box.ClosestPoint(eye)); }
    /// Whether a ball at that distance is large enough to be worth drawing.
    bool CanMakeOut(float radius, float distance) const;
    bool IsLitByLamps(const Bounds& box) const;
    int LampCount() const { return lampCount_; }

    const Camera& camera;
    const Graphics& graphics;
    const Graphics::Quality& quality;
    const Vec3 eye, right, up, forward;
    const Mat4 projection, viewProjection;
    const Frustum frustum;
    const PostVolume* const post;  ///< null for no bloom and grading
    std::optional<Shadows> shadows;
    ViewUniforms uniforms;

private:
    void SetSky(const Environment::Look& look);
    void SetSun(const Light& sun);
    void FitShadows(const Light& sun);
    void ChooseLamps();
    void AddLamp(const Light& light, float fade);

    std::array<Bounds, Graphics::kMostLights> lampReach_;
    int lampCount_ = 0;
};
