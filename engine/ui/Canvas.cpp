/*
 * Ties a canvas to the screen or to a plane in the world, and runs two walks over its widgets.
 * Paint() collects their triangles into overlay_, and HitTest() looks for the object under a
 * pixel; both go from back to front through CanvasWalk. OnEnable() and OnDisable() keep the canvas
 * in UiSystem's list by a plain pointer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiSystem.h"

namespace {

// A graphic answers by its own flag alone; other components catch by listening, so a listener
// beside a graphic that lets pointers through still counts.
bool CatchesPointer(const Component* component) {
    if (!component->IsEnabled()) return false;
    if (const auto* graphic = component->As<Graphic>()) return graphic->catchesPointer;
    return component->As<PressListener>() || component->As<DragListener>() || component->As<HoverListener>();
}

}  // namespace

void Canvas::OnEnable() { Service<UiSystem>().canvases.push_back(this); }
void Canvas::OnDisable() { std::erase(Service<UiSystem>().canvases, this); }

float Canvas::Density() const {
    if (!inWorld) {
        // The smaller ratio wins, so neither side gets fewer units than asked: 1600 by 720 pixels
        // against 1280 by 720 gives 1, and the canvas is 1600 units wide.
        const Vec2 ratio = Screen::Size() / glm::max(referenceSize, 1.f);
        return std::min(ratio.x, ratio.y);
    }
    const Camera* camera = Camera::Main();
    if (!camera) return 1;
    const Vec3 center = Object().Position(), unit = camera->Object().Up() * Object().Scale().y;
    const float pixels = Distance(Vec2(camera->WorldToScreen(center)), Vec2(camera->WorldToScreen(center + unit)));
    // In whole octaves, so that an approaching camera does not flood the atlas.
    return pixels > 0 ? std::exp2(Clamp(std::ceil(std::log2(pixels)), -3, 2)) : 1;
}

void Canvas::FitScreen() {
    if (inWorld) return;
    const float density = Density();
    GetWidget().SetSize(Screen::Size() / density);

    const SceneObject* parent = Object().Parent();
    const Vec3 outer = parent ? parent->Scale() : Vec3(1);
    // The division below cannot undo a parent scaled to zero.
    if (outer.x * outer.y * outer.z == 0) return;
    // With the pivot at its own share of the screen, the rectangle starts at pixel 0, 0 and fills
    // the screen.
    Object().SetPose({{Screen::Size() * GetWidget().spot_.pivot, 0}, {}});
    Object().SetLocalScale(density / outer);
}

Rect Canvas::ToScreen(const Rect& rect, const Mat4& toWorld) const {
    const Camera* camera = inWorld ? Camera::Main() : nullptr;
    bool inView = camera || !inWorld;
    const Rect pixels = rect.Mapped([&](Vec2 corner) {
        const Vec3 point = toWorld * Vec4(corner, 0, 1), seen = camera ? camera->WorldToScreen(point) : point;
        if (camera && seen.z <= 0) inView = false;
        return Vec2(seen);
    });
    return inView ? pixels : Rect();
}

std::optional<Vec3> Canvas::FromScreen(Vec2 pixel) const {
    if (!inWorld) return Vec3(pixel, 0);
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec3 eye = camera->ScreenToWorld({pixel, 0}), along = camera->ScreenToWorld({pixel, 1}) - eye;
    // `along` spans one unit of depth, so the factor is itself a depth. A ray parallel to the
    // plane gives infinity or NaN, which fails the comparisons below.
    const float depth = Dot(Object().Position() - eye, Object().Forward()) / Dot(along, Object().Forward());
    return depth > 0 && depth < camera->farClip ? std::optional(eye + along * depth) : std::nullopt;
}

SceneObject* Canvas::HitTest(Vec2 pixel) {
    const auto point = FromScreen(pixel);
    if (!point) return nullptr;

    const CanvasWalk walk(*this, CanvasWalk::Skip::NotBlocking);
    const Vec2 onSurface = walk.ToSurface(*point);
    SceneObject* hit = nullptr;
    walk.Run([&](SceneObject& object, const Easel& easel, const CanvasWalk::State& state) {
        if (state.clip && !state.clip->Contains(onSurface)) return;
        const Vec2 local = glm::inverse(glm::mat2(easel.right, easel.up)) * (onSurface - easel.origin);
        // Later widgets lie in front, so the last match stands.
        if (easel.rect.Contains(local) && std::ranges::any_of(object.Components(), CatchesPointer)) hit = &object;
    });
    return hit;
}

const Overlay& Canvas::Paint() {
    overlay_.vertices.clear();
    overlay_.indices.clear();
    overlay_.batches.clear();
    overlay_.toWorld = inWorld ? std::optional(Object().Matrix()) : std::nullopt;
    overlay_.layer = Object().Layer();

    const Shared<Texture>& atlas = Service<GlyphAtlas>().GetTexture();
    const auto paint = [&](SceneObject& object, const Easel& easel, const CanvasWalk::State& state) {
        for (const Component* component : object.Components()) {
            auto* graphic = component->As<Graphic>();
            if (!graphic || !graphic->IsEnabled() || easel.IsOutside(state.clip)) continue;
            const Shared<Texture>* own = graphic->OwnTexture();
            AddToOverlay(graphic->Paint(easel, state.opacity, state.clip), own ? *own : atlas);
        }
    };
    CanvasWalk(*this, CanvasWalk::Skip::Transparent).Run(std::ref(paint));
    return overlay_;
}

void Canvas::AddToOverlay(const Sketch& sketch, const Shared<Texture>& texture) {
    if (sketch.indices.empty()) return;
    // Only sketches that follow each other share a batch, which keeps the painting order: atlas,
    // atlas, own, atlas makes three. The first index is taken before the sketch's indices are
    // appended.
    if (overlay_.batches.empty() || overlay_.batches.back().texture != texture)
        overlay_.batches.push_back({.texture = texture, .firstIndex = static_cast<uint32_t>(overlay_.indices.size())});
    overlay_.batches.back().indexCount += sketch.indices.size();
    sketch.AppendTo(overlay_.vertices, overlay_.indices);
}
