/*
 * Turns the parts that the catalog finds into few draw calls. Each part gets a style, sorted
 * neighbours of equal style share a call, and their triangles go into one index list, while poses
 * and colours come from the pool's table. DrawOpaque also prepares the marks, decals and
 * transparent calls that DrawBlended draws later, so it has to run first, with no shadow pass in
 * between, which would overwrite the shared lists. Calls keep plain pointers to materials and
 * decals, which must live until then.
 */
#include "engine/render/gl/MeshPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/gl/MeshShaders.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"

using namespace MeshShaders;

namespace {

constexpr int kDecalDepthOffset = 8;    ///< above every material's
constexpr float kSmallestDecal = 0.2f;  ///< a decal redraws what it lies on, so it is dropped sooner than a mesh
constexpr Bounds kUnitBox{Vec3(-0.5f), Vec3(0.5f)};

bool IsBlended(const Material& material) {
    return material.blend == Material::Blend::Transparent || material.blend == Material::Blend::Additive;
}

uint32_t BlendSwitch(Material::Blend blend) {
    constexpr uint32_t kSwitches[] = {0, kCutout, kTransparent, kAdditive};
    return kSwitches[ClampInt(static_cast<int>(blend), 0, 3)];
}

uint32_t LightingSwitches(const Material& material, const Bounds& bounds, const View& view) {
    if (material.unlit || material.blend == Material::Blend::Additive) return kUnlit;
    uint32_t switches = 0;
    if (material.gloss > 0.15f || material.metal > 0 || material.clearCoat > 0) switches |= kGlossy;
    if (view.shadows && view.shadows->frustum.Touches(bounds))
        switches |= view.graphics.softShadows ? kShadows | kSoftShadows : kShadows;
    // Lamps are counted for the whole view and rounded up to a few variants: three lamps choose
    // kFourLamps, five or more kEightLamps.
    if (view.IsLitByLamps(bounds))
        switches |= view.LampCount() <= 2 ? kTwoLamps : view.LampCount() <= 4 ? kFourLamps : kEightLamps;
    return switches;
}

/// From the unit box to the world.
Mat4 BoxOf(const Decal& decal) { return glm::scale(glm::translate(decal.Object().Matrix(), decal.pivot), decal.size); }

/// Limits drawing to the pixels that the unit box covers after `toClip`.
void ScissorTo(const Mat4& toClip, Vec2 targetSize) {
    Vec2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point = toClip * Vec4(Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f, 1);
        // A corner behind the eye has no usable projection, so it widens the limits to the whole
        // target.
        const bool behind = point.w < 1e-3f;
        low = glm::min(low, behind ? Vec2(-1) : Vec2(point) / point.w);
        high = glm::max(high, behind ? Vec2(1) : Vec2(point) / point.w);
    }
    const glm::ivec2 from((glm::clamp(low, -1.f, 1.f) + 1.f) / 2.f * targetSize);
    // One pixel more, as the conversion rounds down: on a target 800 wide, -0.5 to 0.25 becomes
    // 200 to 501. That also keeps the size above zero.
    const glm::ivec2 to((glm::clamp(high, -1.f, 1.f) + 1.f) / 2.f * targetSize + 1.f);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace

MeshPainter::MeshPainter(TextureCache& textures) : textures_(textures), shader_(kVertex, kFragment, Switches()) {}

void MeshPainter::DrawShadowCasters(const View& view) {
    catalog_.Find(view, MeshCatalog::Pass::Shadow, parts_);
    items_.clear();
    for (const MeshPart& part : parts_) {
        const Material& material = *part.material;
        // Tinted glass casts too, or a car's shadow would have a hole in it.
        const bool faint = material.blend == Material::Blend::Additive || material.color.a < 0.5f || material.texture;
        // A raised mark adds nothing to the shadow of what it lies on. A blended part casts only
        // if it is untextured, not additive and at least half opaque.
        if (material.depthOffset > 0 || (IsBlended(material) && faint)) continue;
        const Texture* holes = material.blend == Material::Blend::Cutout ? material.texture.get() : nullptr;
        // Only a cutout keeps its texture here, so that all other casters share one style and end
        // up in a single call.
        items_.push_back({{Queue::Solid, 0, kCaster | kTwoSided | (holes ? kCutout | kTextured : 0), holes}, &part});
    }
    BuildCalls();
    pool_.Bind(indices_);
    for (const Call& call : calls_) {
        Prepare(call);
        shader_.Set("uToCaster", view.shadows->viewProjection);
        Gl::DrawTriangles(call.firstIndex, call.indexCount);
    }
}

void MeshPainter::DrawOpaque(const View& view) {
    catalog_.Find(view, MeshCatalog::Pass::Camera, parts_);
    items_.clear();
    for (const MeshPart& part : parts_) {
        Style style = StyleOf(*part.material, part.bounds, view);
        if (style.queue == Queue::Solid && !part.castsShadows) style.queue = Queue::Ground;
        items_.push_back({style, &part});
    }
    BuildCalls();
    decalCalls_.clear();
    // Decals add their triangles behind those of the calls, so this must follow BuildCalls, which
    // empties the list, and precede Bind, which uploads it.
    for (const Decal* decal : Service<Stage>().decals) AddDecal(*decal, view);

    pool_.Bind(indices_);
    for (const Call& call : calls_) {
        if (call.style.queue >= Queue::Marks) break;
        Prepare(call);
        Gl::DrawTriangles(call.firstIndex, call.indexCount);
    }
}

void MeshPainter::DrawBlended(const View& view, glm::ivec2 targetSize) {
    const auto draw = [this](Queue queue) {
        for (const Call& call : calls_) {
            if (call.style.queue != queue) continue;
            Prepare(call);
            Gl::DrawTriangles(call.firstIndex, call.indexCount);
        }
    };
    pool_.Rebind();
    // Marks and decals lie on solid things, so they come before the transparent parts that may
    // stand in front of them.
    draw(Queue::Marks);
    for (const Call& call : decalCalls_) DrawDecal(call, view, targetSize);
    draw(Queue::Transparent);
    draw(Queue::Additive);
}

MeshPainter::Style MeshPainter::StyleOf(const Material& material, const Bounds& bounds, const View& view) {
    // The depth offset is asked before the kind of blending, so a raised additive part is a mark
    // too. A raised solid one stays Solid.
    const Queue queue = !IsBlended(material)                          ? Queue::Solid
                        : material.depthOffset > 0                    ? Queue::Marks
                        : material.blend == Material::Blend::Additive ? Queue::Additive
                                                                      : Queue::Transparent;
    const Texture* emissionTexture = ToLinear(material.emission) != Vec3() ? material.emissionTexture.get() : nullptr;
    const uint32_t variant = BlendSwitch(material.blend) | LightingSwitches(material, bounds, view) |
                             (material.texture ? kTextured : 0u) | (emissionTexture ? kEmissionMap : 0u) |
                             (material.twoSided ? kTwoSided : 0u);
    return {queue, material.depthOffset, variant, material.texture.get(), emissionTexture};
}

void MeshPainter::BuildCalls() {
    // Transparent parts go back to front; the rest by style, and within it front to back to spare hidden pixels.
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        if (a.style.queue == Queue::Transparent && b.style.queue == Queue::Transparent)
            return std::tie(b.part->distance, a.part) < std::tie(a.part->distance, b.part);
        return std::tie(a.style, a.part->distance, a.part) < std::tie(b.style, b.part->distance, b.part);
    });
    calls_.clear();
    indices_.clear();
    for (const Item& item : items_) {
        // Transparent parts are ordered by distance, so styles A, B, A need three calls there,
        // where another queue would need two. The call's material is that of its first part, and
        // stands for the others only in its textures, which the style compares.
        if (calls_.empty() || calls_.back().style != item.style)
            calls_.push_back({item.style, item.part->material, indices_.size(), 0});
        Append(*item.part);
        calls_.back().indexCount += item.part->indices.size();
    }
}

void MeshPainter::AddDecal(const Decal& decal, const View& view) {
    const Material* material = decal.material.get();
    if (!material || material->color.a * decal.opacity <= 0) return;
    const Mat4 box = BoxOf(decal);
    const Bounds bounds = kUnitBox.Transformed(box);
    const float distance = view.DistanceTo(bounds);
    // A box squashed flat has no inverse, which DrawDecal needs. A decal of radius 1 m is judged
    // as if it had 0.2 m.
    if (!view.camera.cullingMask.Has(decal.Object().Layer()) || !view.frustum.Touches(bounds) ||
        distance > decal.drawDistance || !view.CanMakeOut(Length(bounds.HalfSize()) * kSmallestDecal, distance) ||
        glm::determinant(box) == 0)
        return;

    Style style = StyleOf(*material, bounds, view);
    style.queue = Queue::Marks;
    style.depthOffset = kDecalDepthOffset;
    // Even a solid material is laid on by blending here, as transparent unless it is additive.
    style.variant = (style.variant & ~(kCutout | kGlossy)) | kDecal | (style.variant & kAdditive ? 0u : kTransparent);
    const size_t first = indices_.size();
    // Each receiving part is drawn again whole, and the box limits the decal later. A decal that
    // finds no receiver gets no call.
    for (const MeshPart& part : parts_)
        if (!IsBlended(*part.material) && decal.receivers.Has(part.layer) && part.bounds.Intersects(bounds))
            Append(part);
    if (indices_.size() > first) decalCalls_.push_back({style, material, first, indices_.size() - first, &decal});
}

void MeshPainter::Append(const MeshPart& part) {
    const size_t first = indices_.size();
    indices_.insert(indices_.end(), part.indices.begin(), part.indices.end());
    const std::span added = std::span(indices_).subspan(first);
    // One call spans many renderers, so the offset has to go into each index: with firstVertex
    // 1000, index 2 becomes 1002.
    for (const uint32_t base = part.firstVertex; uint32_t & index : added) index += base;
    // Mirroring turns the winding round, and culling would drop the wrong side, so 0, 1, 2 becomes
    // 1, 0, 2. The indices must come in threes.
    if (part.mirrored)
        for (size_t i = 0; i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

void MeshPainter::Prepare(const Call& call) {
    const Style& style = call.style;
    const Gl::Blending blending = style.variant & kAdditive      ? Gl::Blending::Add
                                  : style.variant & kTransparent ? Gl::Blending::Over
                                                                 : Gl::Blending::Off;
    // Blended things test depth but do not write it, so they cannot hide what is drawn after them.
    Gl::Apply({.blending = blending,
               .depth = blending == Gl::Blending::Off ? Gl::Depth::TestAndWrite : Gl::Depth::Test,
               .cullBackFaces = !(style.variant & kTwoSided),
               .depthOffset = style.depthOffset});
    shader_.Use(style.variant);
    // Asks the style, not the material: a solid shadow caster may have a texture that its variant
    // was not given.
    if (style.texture) textures_.Bind(Gl::Unit::Main, call.material->texture);
    if (style.emissionTexture) textures_.Bind(Gl::Unit::Second, call.material->emissionTexture);
}

void MeshPainter::DrawDecal(const Call& call, const View& view, glm::ivec2 targetSize) {
    const Material& material = *call.material;
    const Mat4 box = BoxOf(*call.decal);
    Prepare(call);
    // The table's rows belong to the receiving parts, so the decal's own pose and colours go in as
    // uniforms.
    shader_.Set("uToDecal", glm::inverse(box));
    shader_.Set("uDecalAxis", Vec4(Normalized(Vec3(box[2])), 0));
    shader_.Set("uDecalColor", Vec4(ToLinear(material.color), Clamp01(material.color.a * call.decal->opacity)));
    shader_.Set("uDecalEmission", Vec4(ToLinear(material.emission), 0));
    shader_.Set("uDecalMapping", Vec4(material.tiling, material.offset));

    glEnable(GL_SCISSOR_TEST);
    ScissorTo(view.viewProjection * box, targetSize);
    Gl::DrawTriangles(call.firstIndex, call.indexCount);
    // Left on, the scissor would also cut off whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
}
