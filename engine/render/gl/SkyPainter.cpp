/*
 * Paints the sky in a single full-screen pass, working out a view direction for each pixel and
 * layering gradient, stars, sun or moon and clouds along it. The cloud texture is made once, from
 * four layers of repeating noise, and the shader scrolls and thresholds it. Drawing picks the
 * shader variant from the same uniforms the shader reads. Since the pass lies on the far plane and
 * tests depth, it belongs after the opaque geometry.
 */
#include "engine/render/gl/SkyPainter.h"

#include "engine/core/Random.h"
#include "engine/render/gl/View.h"

namespace {

// The bits follow the order of the switch names given to the shader in the constructor.
enum Switch : unsigned { kClouds = 1, kStars = 2 };

// `uZenith.w` is the strength of the stars, and from 0.5 up it also turns the sun into a moon,
// whose crescent is left by a second, shifted disc. Clouds are looked up on a flat layer overhead;
// the 0.16 keeps the division finite at the horizon. Raising `uCloud.w` from 0 to 1 lowers the
// density at which cloud begins from 0.8 to 0.25. Cloud also dims `disc`, so that a covered sun
// glows less.
constexpr std::string_view kFragment = R"(
uniform sampler2D uMain;
in vec2 vUv;
out vec4 oColor;

vec3 Hash(vec3 p) {
    p = fract(p * vec3(0.1031, 0.1173, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yxx) * p.zyx);
}

float Stars(vec3 direction) {
    vec3 point = direction * 70.0, cell = floor(point), random = Hash(cell);
    float spot = Saturate(1.0 - length(point - cell - 0.25 - 0.5 * random) * 6.0);
    return spot * pow(fract(random.x * 17.0), 3.0) * 1.8 * Saturate(direction.y * 6.0);
}

void main() {
    vec2 place = vUv * 2.0 - 1.0;
    vec3 direction = normalize(uForward.xyz + uRight.xyz * place.x + uUp.xyz * place.y);
    vec3 color = Sky(direction);
    float offSun = distance(direction, uToSun.xyz), above = Saturate(direction.y * 40.0);
    float halo = 1.0 / (1.0 + offSun * offSun * 400.0);
    float disc = Saturate((0.03 - offSun) * 400.0) * above;

#ifdef STARS
    color += Stars(direction) * uZenith.w * vec3(0.9, 0.95, 1.0);
#endif
    float moon = step(0.5, uZenith.w);
    vec3 shade = uToSun.xyz + vec3(0.013, 0.008, 0.0);
    disc *= 1.0 - 0.97 * moon * Saturate((0.027 - distance(direction, shade)) * 400.0);
    color += sqrt(uSunGlow.rgb) * (halo * above * 0.8);
    color = mix(color, mix(vec3(1.0, 0.99, 0.93), vec3(0.93, 0.95, 1.0), moon), disc);

#ifdef CLOUDS
    vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.16);
    vec2 cloud = texture(uMain, overhead * 0.21 + uHorizon.w * vec2(0.0007, 0.0003)).rg;
    float cover = smoothstep(0.0, 0.07, cloud.r - 0.8 + 0.55 * uCloud.w) * Saturate(direction.y * 7.0 - 0.15);
    color = mix(color, mix(uHorizon.rgb * 0.98, uCloud.rgb, cloud.g) + uSunGlow.rgb * halo, cover * 0.9);
    disc *= 1.0 - cover;
#endif
    // The dither hides the bands of so smooth a gradient.
    color += (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;
    oColor = vec4(color, Glow(disc * 3.0));
}
)";

/// Smooth noise in 0..1 that repeats with a period of 1.
class TilingNoise {
public:
    TilingNoise(int cells, RandomSource& random) : cells_(cells), values_(cells * cells) {
        for (float& value : values_) value = random.Value();
    }

    float At(Vec2 point) const {
        const Vec2 scaled = point * static_cast<float>(cells_), within = glm::fract(scaled);
        const auto row = [&](int y) {
            // The remainder joins the last cell to the first: with 7 cells, x = 0.95 scales to
            // 6.65 and blends column 6 with column 0. Points must not be negative, or the index
            // would be too.
            const auto value = [&](int x) { return values_[y % cells_ * cells_ + x % cells_]; };
            return Lerp(value(static_cast<int>(scaled.x)), value(static_cast<int>(scaled.x) + 1), Ease(within.x));
        };
        return Lerp(row(static_cast<int>(scaled.y)), row(static_cast<int>(scaled.y) + 1), Ease(within.y));
    }

private:
    int cells_;
    std::vector<float> values_;
};

/// Red is the clouds' density, green how brightly they are lit.
Shared<Texture> MakeClouds() {
    constexpr int kSize = 256;
    RandomSource random(7);
    // The layers draw from one generator in turn, so changing the cells of one changes those after
    // it as well.
    const TilingNoise banks(7, random), heaps(15, random), puffs(33, random), wisps(71, random);
    auto texture = std::make_shared<Texture>(kSize, kSize);
    texture->filter = Texture::Filter::Linear;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 at = Vec2(x, y) / static_cast<float>(kSize);
            // The weights add up to 1, which keeps the density in the range of the noise.
            const float density =
                0.5f * banks.At(at) + 0.28f * heaps.At(at) + 0.15f * puffs.At(at) + 0.07f * wisps.At(at);
            // Green falls as density climbs past 0.6, which shifts thick cloud from the cloud
            // colour towards the horizon's.
            texture->Set(x, y, {density, 1 - Ease((density - 0.6f) * 4), 0});
        }
    }
    return texture;
}

}  // namespace

SkyPainter::SkyPainter(TextureCache& textures)
    : textures_(textures), shader_(kFullScreenVertex, kFragment, {"CLOUDS", "STARS"}), clouds_(MakeClouds()) {}

void SkyPainter::Draw(const View& view) {
    Gl::Apply({.depth = Gl::Depth::Test});
    // Without star strength the stars would be multiplied by zero, so leaving them out changes
    // nothing but the cost.
    shader_.Use((view.uniforms.cloud.w > 0 ? kClouds : 0u) | (view.uniforms.zenith.w > 0 ? kStars : 0u));
    textures_.Bind(Gl::Unit::Main, clouds_);
    Gl::DrawFullScreen();
}
