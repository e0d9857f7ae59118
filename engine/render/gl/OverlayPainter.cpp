/*
 * Collects the overlays of a frame once, then draws them in two passes: those with a `toWorld`
 * matrix inside each camera's scene, the others straight onto the screen. Both passes meet in
 * `Draw`, which refills one shared pair of buffers for each overlay and issues a call per batch.
 * They differ in clipping: the world pass clips in the shader, the screen pass with the scissor.
 */
#include "engine/render/gl/OverlayPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/View.h"

namespace {

// Beyond any sensible layout, yet small enough that `SetClip` can round it to an int.
constexpr Overlay::Clip kNoClip{Vec2(-1e6f), Vec2(1e6f)};

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vPosition, vUv;
out vec4 vColor;

void main() {
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
}
)";

// Colour leaves multiplied by alpha, so a fragment outside the clip turns to zero and adds
// nothing.
constexpr std::string_view kFragment = R"(
uniform sampler2D uMain;
uniform vec4 uClip;
in vec2 vPosition, vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vColor * texture(uMain, vUv);
#ifdef IN_WORLD
    vec2 inside = step(uClip.xy, vPosition) * step(vPosition, uClip.zw);
    color.a *= inside.x * inside.y;
#endif
    oColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace

OverlayPainter::OverlayPainter(TextureCache& textures)
    : textures_(textures), shader_(kVertex, kFragment, {"IN_WORLD"}) {
    using Vertex = Overlay::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPainter::BeginFrame() {
    // Only pointers are gathered, so the overlays must stay alive and in place until
    // `DrawOnScreen` ends the frame.
    overlays_.clear();
    for (OverlaySource* source : Service<Stage>().overlays) source->CollectOverlays(overlays_);
}

void OverlayPainter::DrawInWorld(const View& view) {
    Gl::Apply({.blending = Gl::Blending::Over, .depth = Gl::Depth::Test, .depthOffset = 1});
    for (const Overlay* overlay : overlays_) {
        if (!overlay->toWorld || !view.camera.cullingMask.Has(overlay->layer)) continue;
        Bounds bounds;
        for (const Overlay::Vertex& vertex : overlay->vertices) bounds.Include(Vec3(vertex.position, 0));
        bounds = bounds.Transformed(*overlay->toWorld);
        if (view.frustum.Touches(bounds) && view.CanMakeOut(Length(bounds.HalfSize()), view.DistanceTo(bounds)))
            Draw(*overlay, view.viewProjection * *overlay->toWorld);
    }
}

void OverlayPainter::DrawOnScreen(Vec2 size) {
    Gl::Apply({.blending = Gl::Blending::Over});
    glEnable(GL_SCISSOR_TEST);
    for (const Overlay* overlay : overlays_)
        if (!overlay->toWorld) Draw(*overlay, glm::ortho(0.f, size.x, 0.f, size.y));
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPainter::Draw(const Overlay& overlay, const Mat4& toClip) {
    if (overlay.indices.empty()) return;
    const bool inWorld = overlay.toWorld.has_value();
    // True converts to 1, the bit of the single switch IN_WORLD.
    shader_.Use(inWorld);
    shader_.Set("uToClip", toClip);
    // The element buffer binding is part of the vertex array's state, so the array is bound before
    // the indices are streamed.
    glBindVertexArray(layout_);
    Gl::Stream(GL_ARRAY_BUFFER, vertices_, std::span(overlay.vertices));
    Gl::Stream(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(overlay.indices));
    for (const Overlay::Batch& batch : overlay.batches) {
        SetClip(batch.clip, inWorld);
        textures_.Bind(Gl::Unit::Main, batch.texture);
        Gl::DrawTriangles(batch.firstIndex, batch.indexCount);
    }
}

void OverlayPainter::SetClip(const std::optional<Overlay::Clip>& clip, bool inWorld) const {
    const auto [min, max] = clip.value_or(kNoClip);
    if (inWorld) return shader_.Set("uClip", Vec4(min, max));
    const glm::ivec2 from(glm::round(glm::clamp(min, Vec2(0), kNoClip.max)));
    // A clip whose max lies below its min, say 30 against 50, would give -20, which glScissor
    // rejects as an error; 0 draws nothing instead. Rounding the edges rather than the size lets
    // adjoining clips meet without a gap.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(max, Vec2(0), kNoClip.max))) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}
