/*
 * Gathers on the CPU what is needed to draw one camera's picture: the uniform block, the shadow
 * matrix and the reach of the chosen lamps. The constructor does the work in order: pose and
 * matrices, then sky, the strongest sun with its shadow box, and last the lamps, whose choice
 * relies on the eye and frustum set before. CanMakeOut and IsLitByLamps then judge single objects
 * by that stored result.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSmallestSeen = 0.005f;  ///< a diameter, as a share of the view's height
constexpr float kSunScale = 0.85f;       ///< with the day's ambient light, level ground shows its own colour
constexpr float kLampScale = 2.5f;
constexpr float kShadowReach = 250;  ///< m towards the sun in which things still cast into the view
constexpr float kGlowRange = 3;      ///< brightness above the threshold that the alpha channel can hold

const PostVolume* PostVolumeOf(const Camera& camera) {
    if (!camera.postProcessing || camera.target) return nullptr;
    const PostVolume* chosen = nullptr;
    // The first volume is a fallback; one on the camera's own object replaces it wherever it
    // stands in the list.
    for (const PostVolume* volume : Service<Stage>().postVolumes)
        if (!chosen || &volume->Object() == &camera.Object()) chosen = volume;
    return chosen;
}

const Light* BrightestSun() {
    const Light* sun = nullptr;
    for (const Light* light : Service<Stage>().lights)
        if (light->kind == Light::Kind::Sun && light->intensity > (sun ? sun->intensity : 0)) sun = light;
    return sun;
}

// The clamp keeps the half angle below 90 degrees, where the tangent has no bound, and above 0,
// where AddLamp would divide by zero.
float HalfAngle(const Light& spot) { return Clamp(spot.spotAngle, 1, 179) * kDegToRad / 2; }

Bounds ReachOf(const Light& light) {
    const Vec3 position = light.Object().Position();
    const Bounds ball = Bounds::Around(position, Vec3(2 * light.range));
    if (light.kind != Light::Kind::Spot) return ball;

    const Vec3 axis = light.Object().Forward();
    // Half the extent of the cone's end disc along each world axis: its radius times sqrt(1 - a *
    // a). A 90 degree spot of range 10 that points along z gets (10, 10, 0). Rounding can take 1 -
    // a * a just below 0, hence the max.
    const Vec3 rim = glm::sqrt(glm::max(1.f - axis * axis, 0.f)) * (light.range * std::tan(HalfAngle(light)));
    Bounds cone = Bounds::Around(position + axis * light.range, rim * 2.f);
    cone.Include(position);
    // A wide cone's disc reaches far past the range, at 170 degrees over 11 times as far, so the
    // ball trims it.
    return {glm::max(cone.min, ball.min), glm::min(cone.max, ball.max)};
}

/// Roughly how much of the picture a lamp changes.
float Prominence(const Light& light, Vec3 eye) {
    const float importance = light.importance == Light::Importance::High  ? 6
                             : light.importance == Light::Importance::Low ? 0.25f
                                                                          : 1;
    return importance * light.intensity *
           Square(light.range / (light.range + Distance(eye, light.Object().Position())));
}

}  // namespace

View::View(const Camera& camera)
    : camera(camera),
      graphics(Graphics::Current()),
      quality(Graphics::QualityAt(graphics.qualityLevel)),
      eye(camera.Object().Position()),
      right(camera.Object().Right()),
      up(camera.Object().Up()),
      forward(camera.Object().Forward()),
      projection(camera.ProjectionMatrix()),
      viewProjection(projection * camera.ViewMatrix()),
      frustum(viewProjection),
      post(PostVolumeOf(camera)) {
    const float spread = camera.orthographic ? 0 : 1;
    uniforms.viewProjection = viewProjection;
    uniforms.eye = {eye, 1};
    uniforms.right = {right * spread / projection[0][0], 0};
    uniforms.up = {up * spread / projection[1][1], 0};
    uniforms.forward = {forward, 0};
    uniforms.glow = post ? Vec4(post->bloomThreshold, 1 / kGlowRange, 0, 0) : Vec4(0, 0, 1, 0);

    SetSky(Environment::Current());
    if (const Light* sun = BrightestSun()) {
        SetSun(*sun);
        if (camera.shadows && !camera.orthographic && sun->shadowStrength > 0) FitShadows(*sun);
    }
    ChooseLamps();
}

bool View::CanMakeOut(float radius, float distance) const {
    // The ball's diameter over the view's height there is radius * projection[1][1] / distance.
    // Multiplying across avoids a division by a distance of 0. In an orthographic view distance
    // does not change the size.
    return radius * projection[1][1] * quality.detail >= kSmallestSeen * (camera.orthographic ? 1 : distance);
}

bool View::IsLitByLamps(const Bounds& box) const {
    return std::any_of(lampReach_.begin(), lampReach_.begin() + lampCount_,
                       [&](const Bounds& reach) { return reach.Intersects(box); });
}

void View::SetSky(const Environment::Look& look) {
    uniforms.zenith = ToVec4(look.zenith.WithAlpha(look.stars));
    uniforms.horizon = ToVec4(look.horizon.WithAlpha(static_cast<float>(Clock::TimeInScene())));
    uniforms.ground = ToVec4(look.ground);
    uniforms.cloud = ToVec4(look.cloud.WithAlpha(quality.clouds ? look.cloudCover : 0));
    uniforms.ambientAbove = {ToLinear(look.ambientAbove), 0};
    uniforms.ambientBelow = {ToLinear(look.ambientBelow), 0};
    if (!camera.drawSky || camera.orthographic) return;

    // Holding the start to half the end leaves the haze some depth when the clip plane cuts it
    // short: fog from 300 to 500 with a far clip of 200 runs from 100 to 200.
    const float end = std::min(look.fogEnd, camera.farClip), start = std::min(look.fogStart, end / 2);
    uniforms.haze = {start, 1 / std::max(end - start, 0.01f), 0, 0};
}

void View::SetSun(const Light& sun) {
    const Vec3 light = ToLinear(sun.color) * sun.intensity;
    uniforms.toSun = {-sun.Object().Forward(), 0};
    uniforms.sunLight = {light * kSunScale, 0};
    uniforms.sunGlow = {glm::min(light, 1.f) * Vec3(0.17f, 0.11f, 0.04f), 0};
}

void View::FitShadows(const Light& sun) {
    // A ball keeps its size as the camera turns, and moving it by whole texels keeps shadow edges from crawling.
    const float radius = 0.6f * std::min(quality.shadowDistance, camera.farClip);
    const int mapSize = ClampInt(graphics.shadowMapSize, 256, 2048);
    const float texel = 2 * radius / mapSize;
    const Quat toLight = Inverse(sun.Object().Rotation());
    // With a radius of 60 the centre lies 42 m ahead, so the ball spans 18 m behind the eye to 102
    // m in front. The rounding works because toLight only rotates: the texel grid stays fixed to
    // the world and does not travel with the eye.
    const Vec3 center = glm::round(toLight * (eye + forward * (0.7f * radius)) / texel) * texel;
    const Mat4 matrix = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                   center.z - kShadowReach, center.z + 3 * radius) *
                        glm::mat4_cast(toLight);

    shadows = {matrix, Frustum(matrix), mapSize, texel};
    uniforms.toShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * matrix;
    uniforms.shadow = {1.f / mapSize, texel, Clamp01(sun.shadowStrength), 0};
}

void View::ChooseLamps() {
    struct Candidate {
        float prominence = 0;
        const Light* light = nullptr;
    };
    const int places = ClampInt(graphics.maxLights, 0, Graphics::kMostLights);
    std::array<Candidate, Graphics::kMostLights + 1> best;  // in falling order, with the first one left out
    for (const Light* light : Service<Stage>().lights) {
        if (light->kind == Light::Kind::Sun || light->intensity < 0.01f || light->range <= 0) continue;
        if (!camera.cullingMask.Has(light->Object().Layer())) continue;
        Candidate candidate{Prominence(*light, eye), light};
        // An empty place has prominence 0. The cheap comparison comes first, so that weak lamps
        // skip the frustum test.
        if (candidate.prominence <= best[places].prominence || !frustum.Touches(ReachOf(*light))) continue;
        // Each swap puts the stronger lamp in place and carries the weaker one down. What is left
        // at best[places] is the strongest lamp without a place, the rival used for fading below.
        for (int i = 0; i <= places; ++i)
            if (candidate.prominence > best[i].prominence) std::swap(candidate, best[i]);
    }
    // A lamp dims as its rival catches up, so that the two change places unseen. Lamps of top importance come in
    // equal pairs, which must not put each other out.
    for (int i = 0; i < places && best[i].light; ++i) {
        const bool steady = best[i].light->importance == Light::Importance::High;
        // A rival at 3/4 of the prominence or less leaves full light; at 0.9 the lamp keeps 0.4,
        // and at a tie nothing.
        AddLamp(*best[i].light, steady ? 1 : Clamp01(4 * (1 - best[places].prominence / best[i].prominence)));
    }
}

void View::AddLamp(const Light& light, float fade) {
    ViewUniforms::Lamp& lamp = uniforms.lamps[lampCount_];
    lamp.position = {light.Object().Position(), 1 / Square(light.range)};
    lamp.color = {ToLinear(light.color) * (light.intensity * fade * kLampScale), 1};
    if (light.kind == Light::Kind::Spot) {
        // Chosen so that dot(cone, direction) + w is 0 at the outer edge and 1 at 0.4 of the half
        // angle. For a 90 degree spot outer is 0.707 and inner 0.951, so w is about -2.9 and the
        // sum on the axis about 1.2, above full light.
        const float outer = std::cos(HalfAngle(light)), inner = std::cos(0.4f * HalfAngle(light));
        lamp.cone = {light.Object().Forward() / (inner - outer), 0};
        lamp.color.w = -outer / (inner - outer);
    }
    // Kept at the same index as the lamp in the uniform block; only the first lampCount_ entries
    // hold a reach.
    lampReach_[lampCount_++] = ReachOf(light);
}
