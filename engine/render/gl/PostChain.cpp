/*
 * Redirects a camera's scene into an offscreen target when an effect needs it, and afterwards
 * composes the result onto the screen. `Begin` picks the target and remembers the effects; the
 * scene is drawn; `End` resolves multisampling, renders occlusion and bloom into smaller targets
 * and merges everything in one full-screen pass. `End` relies on the state `Begin` left, so the
 * two are called in pairs with the same view. If nothing is needed the scene goes directly to the
 * screen and `End` does nothing.
 */
#include "engine/render/gl/PostChain.h"

#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/gl/View.h"

namespace {

using Kind = RenderTarget::Kind;

// Bits of the finishing shader's variant, in the order of the switch names given to `finish_` in
// the constructor; both must change together.
enum Effect : unsigned { kEdgeFilter = 1, kOcclusion = 2, kBloom = 4, kGrading = 8 };
constexpr uint32_t kGlowOnly = 1;

// The scene's alpha holds the glow its shaders wrote, so GLOW_ONLY weighs colour by it on the
// first step of the bloom. Later steps read plain colour, which is why alpha may leave as 0.
constexpr std::string_view kBlur = R"(
uniform sampler2D uMain;
uniform vec4 uStep;
in vec2 vUv;
out vec4 oColor;

vec3 Tap(float x, float y) {
    vec4 texel = texture(uMain, vUv + vec2(x, y) * uStep.xy);
#ifdef GLOW_ONLY
    return texel.rgb * sqrt(texel.a);
#else
    return texel.rgb;
#endif
}

void main() { oColor = vec4(0.25 * uStep.z * (Tap(-1., -1.) + Tap(1., -1.) + Tap(-1., 1.) + Tap(1., 1.)), 0.0); }
)";

// Stored depth is linear across the picture of a plane. So where two opposite neighbours are on average nearer than
// the pixel between them, it lies in a crease; no normals are needed.
constexpr std::string_view kOcclusionSource = R"(
uniform highp sampler2D uMain;
uniform vec4 uProjection;
in vec2 vUv;
out vec4 oColor;

const float kRadius = 0.9;

float Metres(float depth) { return uProjection.w / (depth * 2.0 - 1.0 - uProjection.z); }
float DepthAt(ivec2 pixel) { return texelFetch(uMain, pixel, 0).r; }

void main() {
    ivec2 size = textureSize(uMain, 0), here = ivec2(gl_FragCoord.xy) * 2, room = min(here, size - 1 - here);
    float range = Metres(DepthAt(here));
    float pixels = min(kRadius * uProjection.y * 0.5 / range, 0.06) * float(size.y);
    float radius = pixels * range * 2.0 / (uProjection.y * float(size.y));
    // The pattern repeats every three pixels, so the blur that follows wipes it out.
    ivec2 tile = ivec2(gl_FragCoord.xy) % 3;
    float noise = float((tile.x * 4 + tile.y * 3) % 9) / 9.0, shade = 0.0;
    vec2 turn = vec2(cos(noise * 6.283), sin(noise * 6.283));
    for (int i = 0; i < 4; ++i) {
        ivec2 offset = clamp(ivec2(turn * pixels * (float(i) + 0.5 + noise) / 4.5), -room, room);
        float crease = (range - Metres(0.5 * (DepthAt(here + offset) + DepthAt(here - offset)))) / radius;
        shade += Saturate(crease * 4.0 - 0.1) * Saturate(2.0 - crease * 1.5);
        turn = vec2(turn.x - turn.y, turn.x + turn.y) * 0.7071;
    }
    oColor = vec4(1.0 - shade * 0.13 * Saturate(2.0 - range / 50.0));
}
)";

// The order matters: edges are filtered on the bare scene, occlusion darkens it, bloom is laid
// over that and grading comes last. In a flat area the four corners agree, `along` is zero and the
// pixel stays as it is; at most the taps lie 1.05 texels away. Bloom counts for less on bright
// pixels, 30% where the colour is 1. The contrast curve needs colours in 0..1, hence the `min`
// before it. The vignette takes its full share in the corners, where `corner` is 1, but a quarter
// of it at the middle of an edge, where it is 0.5.
constexpr std::string_view kFinish = R"(
uniform sampler2D uMain, uSecond, uThird;
uniform vec4 uTexel, uGrade;
in vec2 vUv;
out vec4 oColor;

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 Scene(vec2 offset) { return texture(uMain, vUv + offset * uTexel.xy).rgb; }

float LumaAt(ivec2 pixel) { return Luma(texelFetch(uMain, pixel, 0).rgb); }

// Finds the direction of an edge from the four corners of the pixel, and blurs along it. A corner is the mean of the
// four pixels around it: fetching the nine pixels once costs far less than four filtered taps.
vec3 FilterEdges() {
    ivec2 here = ivec2(vUv / uTexel.xy), last = textureSize(uMain, 0) - 1;
    ivec2 low = max(here - 1, 0), high = min(here + 1, last);
    float row0[3] = float[3](LumaAt(low), LumaAt(ivec2(here.x, low.y)), LumaAt(ivec2(high.x, low.y)));
    float row1[3] = float[3](LumaAt(ivec2(low.x, here.y)), LumaAt(here), LumaAt(ivec2(high.x, here.y)));
    float row2[3] = float[3](LumaAt(ivec2(low.x, high.y)), LumaAt(ivec2(here.x, high.y)), LumaAt(high));
    vec4 corners = 0.25 * vec4(row0[0] + row0[1] + row1[0] + row1[1], row0[1] + row0[2] + row1[1] + row1[2],
                               row1[0] + row1[1] + row2[0] + row2[1], row1[1] + row1[2] + row2[1] + row2[2]);
    vec2 along = vec2(dot(corners, vec4(1, 1, -1, -1)), dot(corners, vec4(-1, 1, -1, 1)));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.35;
    return 0.5 * (Scene(along) + Scene(-along));
}

void main() {
#ifdef EDGE_FILTER
    vec3 color = FilterEdges();
#else
    vec3 color = Scene(vec2(0.0));
#endif
#ifdef OCCLUSION
    color *= texture(uThird, vUv).r;
#endif
#ifdef BLOOM
    color += min(texture(uSecond, vUv).rgb * uTexel.z, 1.0) * (1.0 - 0.7 * color);
#endif
#ifdef GRADING
    vec2 offCenter = vUv - 0.5;
    float corner = 2.0 * dot(offCenter, offCenter);
    color = min(color * uGrade.x, 1.0);
    color = mix(color, color * color * (3.0 - 2.0 * color), uGrade.y);
    color = mix(vec3(Luma(color)), color, uGrade.z) * (1.0 - uGrade.w * corner * corner);
#endif
    oColor = vec4(color, 1.0);
}
)";

uint32_t EffectsOf(const View& view) {
    const Camera& camera = view.camera;
    uint32_t effects = 0;
    if (camera.antialiasing == Antialiasing::Fast) effects |= kEdgeFilter;
    // The occlusion shader turns depth into distance with the formula of a perspective projection,
    // which doesn't hold for an orthographic one.
    if (view.graphics.ambientOcclusion && camera.postProcessing && !camera.orthographic) effects |= kOcclusion;
    if (view.post) effects |= view.post->bloom > 0 ? kGrading | kBloom : kGrading;
    return effects;
}

}  // namespace

PostChain::PostChain()
    : blur_(kFullScreenVertex, kBlur, {"GLOW_ONLY"}),
      occlusion_(kFullScreenVertex, kOcclusionSource),
      finish_(kFullScreenVertex, kFinish, {"EDGE_FILTER", "OCCLUSION", "BLOOM", "GRADING"}) {}

Viewport PostChain::Begin(const View& view, const Viewport& screen) {
    // Converting back to integers cuts off the fraction: a width of 1281 at a resolution of 0.75
    // gives 960.
    const glm::ivec2 size(Vec2(screen.size) * view.quality.resolution);
    const bool multisampled = view.camera.antialiasing == Antialiasing::Fine;
    effects_ = EffectsOf(view);
    // `End` takes the presence of `samples_` as the sign to resolve, so a target left from an
    // earlier camera would overwrite this scene.
    if (!multisampled) samples_.reset();
    if (!multisampled && effects_ == 0 && size == screen.size) {
        // An empty `scene_` tells `End` that the picture is already on the screen.
        scene_.reset();
        return screen;
    }
    RenderTarget::Sized(scene_, Kind::ColorAndDepth, size);
    return (multisampled ? RenderTarget::Sized(samples_, Kind::Multisampled, size) : *scene_).Area();
}

void PostChain::End(const View& view, const Viewport& screen) {
    if (!scene_) return;
    // Occlusion reads the depth of `scene_`, so the resolve is told whether that effect is on.
    if (samples_) samples_->ResolveTo(*scene_, effects_ & kOcclusion);
    Gl::Apply({});
    if (effects_ & kOcclusion) Gl::Bind(Gl::Unit::Third, DrawOcclusion(view));
    if (effects_ & kBloom) Gl::Bind(Gl::Unit::Second, DrawBloom());

    // The passes above bind targets of their own, so the screen is bound only now.
    screen.Bind();
    // Needed again because `DrawBloom` leaves additive blending on, which would add the picture to
    // what the screen already holds.
    Gl::Apply({});
    Gl::Bind(Gl::Unit::Main, scene_->ColorTexture());
    finish_.Use(effects_);
    finish_.Set("uTexel", Vec4(1.f / Vec2(scene_->Area().size), view.post ? view.post->bloom : 0, 0));
    // The shader multiplies by the root, so an exposure of 4 doubles its colours. Without a volume
    // GRADING is off and the uniform isn't read.
    if (const PostVolume* post = view.post)
        finish_.Set("uGrade", Vec4(std::sqrt(post->exposure), post->contrast, post->saturation, post->vignette));
    Gl::DrawFullScreen();
}

GLuint PostChain::DrawOcclusion(const View& view) {
    // Must stay half the scene's size, as the shader doubles its pixel position to find the depth
    // texel.
    const glm::ivec2 size = scene_->Area().size / 2;
    RenderTarget::Sized(smoothOcclusion_, Kind::Color, size);
    RenderTarget::Sized(roughOcclusion_, Kind::Color, size).Area().Bind();
    Gl::Bind(Gl::Unit::Main, scene_->DepthTexture());
    const Mat4& projection = view.projection;
    occlusion_.Use();
    // With distance counted forwards, normalized depth is z + w / distance in these terms, which
    // the shader solves for the distance; y scales its radius to the height of the picture.
    occlusion_.Set("uProjection", Vec4(projection[0][0], projection[1][1], projection[2][2], projection[3][2]));
    Gl::DrawFullScreen();
    Blur(*roughOcclusion_, *smoothOcclusion_);
    return smoothOcclusion_->ColorTexture();
}

GLuint PostChain::DrawBloom() {
    // Down a pyramid from a quarter of the size, then back up, each level added to the one above.
    for (size_t level = 0; level < kBloomLevels; ++level) {
        // A scene of 1920 by 1080 gives 480 by 270 at level 0 and 240 by 135 at level 1.
        const RenderTarget& to = RenderTarget::Sized(bloom_[level], Kind::Color, scene_->Area().size / (4 << level));
        Blur(level == 0 ? *scene_ : *bloom_[level - 1], to, level == 0 ? kGlowOnly : 0);
    }
    Gl::Apply({.blending = Gl::Blending::Add});
    // Runs from the smallest level upwards, so each level already contains the smaller ones when
    // it is added to the next, and level 0 ends up with the sum.
    for (size_t level = kBloomLevels - 1; level > 0; --level) Blur(*bloom_[level], *bloom_[level - 1]);
    return bloom_[0]->ColorTexture();
}

// `from` and `to` must be different targets, since one is sampled while the other is drawn. At
// equal size a tap gives its corner texel 4/9, the two beside it 2/9 each and the centre 1/9;
// averaged over four taps, each of the nine texels gets 1/9. That covers the three-pixel pattern
// of the occlusion.
void PostChain::Blur(const RenderTarget& from, const RenderTarget& to, uint32_t variant) {
    to.Area().Bind();
    Gl::Bind(Gl::Unit::Main, from.ColorTexture());
    blur_.Use(variant);
    // At equal size, four taps two thirds of a texel out average exactly three by three.
    const float step = from.Area().size == to.Area().size ? 2.f / 3 : 0.9f;
    // The glow is dimmed, to leave room for the sum of the levels.
    blur_.Set("uStep", Vec4(step / Vec2(from.Area().size), variant == kGlowOnly ? 0.7f : 1, 0));
    Gl::DrawFullScreen();
}
