/*
 * Gathers particles and flares into one list of sprites, sorts it, writes it to shared buffers and
 * draws it in runs of equal style. Both sources pass through `Add`, which drops what cannot be
 * seen, fades what is too close and shifts the rest towards the eye. The list is rebuilt for each
 * view, because facing, distance and culling depend on the eye. Sorting must come before the
 * upload, since each run is addressed by its position in the list.
 */
#include "engine/render/gl/SpritePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"

namespace {

// One step of an 8-bit channel; a fainter sprite would cost pixels and show next to nothing.
constexpr float kFaintest = 1.f / 255;
constexpr float kFlareLift = 0.5f;  ///< m; clear of the lamp's own glass, but not of a car in front of it

// Haze takes away opacity instead of mixing in a colour, so a distant sprite fades into whatever
// lies behind it.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
flat out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb, aColor.a * (1.0 - Haze(distance(aPosition, uEye.xyz))));
}
)";

// The colour leaves already multiplied by its opacity. Additive sprites put bloom into alpha, less
// the constant `uGlow.z` that `Glow` adds, so that just the share due to brightness remains.
constexpr std::string_view kFragment = R"(
uniform sampler2D uMain;
in vec2 vUv;
flat in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vColor * texture(uMain, vUv);
    oColor = vec4(color.rgb * color.a, color.a);
#ifdef ADDITIVE
    oColor.a = Glow(Peak(oColor.rgb) * 2.0) - uGlow.z;
#endif
}
)";

/// White, with an opacity given by the distance from the middle (1 at the sides).
Shared<Texture> MakeRound(float (*opacity)(float)) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<Texture>(kSize, kSize);
    texture->edge = Texture::Edge::Clamp;
    texture->filter = Texture::Filter::Linear;
    // Pixels 0 and 63 map to -1 and 1. The corners are thus about 1.41 from the middle, and
    // `opacity` has to cope with distances above 1.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->Set(x, y, Colors::white.WithAlpha(opacity(Length(Vec2(x, y) * (2.f / (kSize - 1)) - 1.f))));
    return texture;
}

/// The light on a puff of smoke, as a display colour.
Color Daylight(const View& view) {
    // The light is linear, and the root makes it a display colour, as in the shader prelude: 0.25
    // becomes 0.5. The cap comes first, so smoke is never tinted brighter than white.
    const Vec4 light = glm::sqrt(glm::min(view.uniforms.ambientAbove + 0.6f * view.uniforms.sunLight, 1.f));
    return {light.r, light.g, light.b};
}

}  // namespace

SpritePainter::SpritePainter(TextureCache& textures)
    : textures_(textures),
      shader_(kVertex, kFragment, {"ADDITIVE"}),
      disc_(MakeRound([](float r) { return Ease(1 - r); })),
      glare_(MakeRound([](float r) { return Clamp01(1 - r) / (0.8f + 22 * r * r); })) {
    // The layout records the buffer bound when each attribute is set, so both are bound first. The
    // attribute numbers match the locations in the vertex shader.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void SpritePainter::Draw(const View& view) {
    sprites_.clear();
    for (const ParticleEmitter* emitter : Service<Stage>().emitters)
        if (!emitter->Particles().empty()) AddParticles(*emitter, view);
    for (const LensFlare* flare : Service<Stage>().flares)
        if (flare->intensity > 0.01f) AddFlare(*flare, view);
    if (sprites_.empty()) return;

    // Sorting across textures as well would cost a call for nearly every sprite where two kinds of smoke mingle.
    const auto style = [](const Sprite& sprite) { return std::pair(sprite.additive, sprite.texture->get()); };
    // False sorts before true, so additive sprites come last, over the smoke. Within one texture
    // the negated distance puts the farthest first, as blending over needs.
    std::ranges::sort(sprites_, {}, [&](const Sprite& sprite) { return std::pair(style(sprite), -sprite.distance); });
    Upload();
    for (size_t first = 0, end = 0; first < sprites_.size(); first = end) {
        const Sprite& sprite = sprites_[first];
        while (end < sprites_.size() && style(sprites_[end]) == style(sprite)) ++end;
        Gl::Apply({.blending = sprite.additive ? Gl::Blending::Add : Gl::Blending::Over, .depth = Gl::Depth::Test});
        shader_.Use(sprite.additive);
        textures_.Bind(Gl::Unit::Main, *sprite.texture);
        // Each sprite has six indices, so a run from sprite 3 up to 5 starts at index 18 and takes
        // 12.
        Gl::DrawTriangles(6 * first, 6 * (end - first));
    }
}

void SpritePainter::AddParticles(const ParticleEmitter& emitter, const View& view) {
    if (!view.camera.cullingMask.Has(emitter.Object().Layer())) return;
    // Static, because a sprite may hold the address of this material's texture after the method
    // has returned.
    static const Material kPlain;
    const Material& material = emitter.material ? *emitter.material : kPlain;
    const bool additive = material.blend == Material::Blend::Additive;
    // Additive and unlit sprites keep their own colour; the others darken with the daylight.
    const Color tint = additive || material.unlit ? material.color : material.color * Daylight(view);
    const SceneObject& object = emitter.Object();

    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
        const float radius = emitter.SizeOf(particle) / 2;
        // Angle 0 points along the view's up, and 90 along its right.
        Vec2 heading(std::sin(particle.angle * kDegToRad), std::cos(particle.angle * kDegToRad));
        float length = radius;
        if (emitter.stretch > 0) {
            const Vec3 velocity = emitter.worldSpace ? particle.velocity : object.DirectionToWorld(particle.velocity);
            // Just the motion across the view counts. Half of it goes on each end: a radius of 0.1
            // and a travel of 0.4 give a half-length of 0.3. A particle flying straight at the eye
            // has almost no travel and keeps its own angle, which also avoids normalising a zero
            // vector.
            const Vec2 travel = Vec2(Dot(velocity, view.right), Dot(velocity, view.up)) * emitter.stretch;
            if (Length(travel) > 1e-4f) heading = Normalized(travel);
            length += Length(travel) / 2;
        }
        Add({.texture = material.texture ? &material.texture : &disc_,
             .additive = additive,
             .center = emitter.worldSpace ? particle.position : object.ToWorld(particle.position),
             .across = (view.right * heading.y - view.up * heading.x) * radius,
             .along = (view.right * heading.x + view.up * heading.y) * length,
             .color = emitter.ColorOf(particle) * tint},
            std::min(radius / 2, 0.5f), view);
    }
}

void SpritePainter::AddFlare(const LensFlare& flare, const View& view) {
    if (!view.camera.cullingMask.Has(flare.Object().Layer())) return;
    const Light* light = flare.Object().Get<Light>();
    const Color color = light ? flare.color * light->color : flare.color;
    // Intensity counts up to 2, so the radius ends at 0.7 of the flare's size; at intensity 1 it
    // is 0.5.
    const float strength = std::min(flare.intensity, 2.f), radius = flare.size * (0.3f + 0.2f * strength);
    const auto add = [&](float width, float height, Color tint) {
        Add({&glare_, true, flare.Object().Position(), view.right * (radius * width), view.up * (radius * height),
             tint.WithAlpha(color.a * std::min(std::sqrt(strength), 1.f))},
            kFlareLift, view);
    };
    // A round glare, a wide flat streak and a small whiter core share texture and blend, so they
    // fall into the same run.
    add(1, 1, color);
    add(2.2f, 0.14f, color.Scaled(0.6f));
    add(0.3f, 0.3f, Lerp(color, Colors::white, 0.6f));
}

void SpritePainter::Add(Sprite sprite, float lift, const View& view) {
    const float radius = std::max(Length(sprite.across), Length(sprite.along));
    sprite.distance = Distance(view.eye, sprite.center);
    if (!view.frustum.Touches(Bounds::Around(sprite.center, Vec3(2 * radius))) ||
        !view.CanMakeOut(4 * radius, sprite.distance))
        return;

    // In an orthographic view distance does not alter apparent size, so neither the fade nor the
    // shift applies.
    if (!view.camera.orthographic) {
        // A sprite about to fill the view fades instead: it would blind the player, and cost the most pixels.
        sprite.color.a *= InverseLerp(0.8f, 2.5f, sprite.distance / radius);
        // Offset and sides shrink by the same factor, which keeps the outline on screen. A lift of
        // 0.5 at distance 10 gives 0.95: the centre moves to 9.5 and the sides lose a twentieth.
        // The cap stops a near sprite from moving more than half way to the eye.
        const float shrink = 1 - std::min(lift / sprite.distance, 0.5f);
        sprite.center = view.eye + (sprite.center - view.eye) * shrink;
        sprite.across *= shrink;
        sprite.along *= shrink;
    }
    sprite.color.a = std::min(sprite.color.a, 1.f);
    if (sprite.color.a >= kFaintest) sprites_.push_back(sprite);
}

void SpritePainter::Upload() {
    vertices_.clear();
    indices_.clear();
    for (const Sprite& sprite : sprites_) {
        // Two triangles share the diagonal between corners 1 and 2. The indices count from the
        // sprite's first vertex, so they must be added before its four vertices.
        for (uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(vertices_.size() + corner);
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            vertices_.push_back({sprite.center + sprite.across * (2 * uv.x - 1) + sprite.along * (2 * uv.y - 1), uv,
                                 ToVec4(sprite.color)});
    }
    // The index buffer's binding belongs to the vertex array, so the layout must be bound before
    // the indices are streamed.
    glBindVertexArray(layout_);
    Gl::Stream<Vertex>(GL_ARRAY_BUFFER, vertexBuffer_, vertices_);
    Gl::Stream<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
}
