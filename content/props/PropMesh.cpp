/*
 * Draws props into a mesh of three sections, one per finish, and adds the colliders that go with
 * them. Painted, Glowing and Marked pick the section and colour, which stay in force until the
 * next pick, and AddTo then builds the mesh with one material per section.
 */
#include "content/props/PropMesh.h"

#include "content/city/Shapes.h"
#include "content/kit/Once.h"
#include "content/kit/StockMaterials.h"

namespace {

Shared<Material> MarkingMaterial() {
    return Once([] {
        auto material = std::make_shared<Material>(*StockMaterials::Matt());
        // Keeps paint that lies in the plane of the ground from flickering against it.
        material->depthOffset = 4;
        return material;
    });
}

}  // namespace

void PropMesh::StripedBar(Vec3 center, Vec3 size, Color first, Color second) {
    const Vec3 half = size / 2.f;
    // Stripes come out about as wide as the bar is high: 3 m by 0.3 m gives 10. The 0.25 m floor
    // keeps a thin bar from getting too many, and a flat one from dividing by zero.
    const int count = std::max(3, RoundToInt(size.x / std::max(size.y, 0.25f)));
    const float width = size.x / count;
    const auto cut = [&](int i) {
        // The two end cuts are upright, so the bar keeps square ends.
        const float x = i * width - half.x, slant = i > 0 && i < count ? width * 0.4f : 0;
        return Points{center + Vec3(x - slant, -half.y, -half.z), center + Vec3(x + slant, half.y, -half.z),
                      center + Vec3(x + slant, half.y, half.z), center + Vec3(x - slant, -half.y, half.z)};
    };
    for (int i = 0; i < count; ++i) Painted(i % 2 == 0 ? first : second).Loft({cut(i), cut(i + 1)});
}

void PropMesh::Sign(std::string_view text, Vec3 center, Vec3 size, Color paint) {
    Painted(paint).BevelledBox(center, size, 0.08f);
    for (float yaw : {0.f, 180.f}) {
        const auto side = At(center, FromEuler(0, yaw, 0));
        Shapes::Text(Glowing(Palette::white), text, kForward * (size.z / 2 + 0.03f), Vec2(size) * Vec2(0.75f, 0.55f));
    }
}

void PropMesh::Bay(Vec2 size, Color paint) {
    constexpr float kLine = 0.2f;
    for (float side : {-0.5f, 0.5f}) {
        // The long lines take the corners and the short ones fit between them, so no paint
        // overlaps. A 4 by 6 m bay has lines of 6.2 m and 3.8 m.
        Shapes::Patch(Marked(paint), {side * size.x, 0, 0}, {kLine, size.y + kLine});
        Shapes::Patch(Marked(paint), {0, 0, side * size.y}, {size.x - kLine, kLine});
    }
}

MeshRenderer& PropMesh::AddTo(SceneObject& object) const {
    // The order must match the section numbers that Use is given.
    return MeshRenderer::AddTo(object, Build(), {StockMaterials::Satin(), StockMaterials::Glow(), MarkingMaterial()});
}

BoxCollider& AddSolidBox(SceneObject& object, Vec3 center, Vec3 size) {
    auto& box = object.Add<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    return box;
}

void AddVolume(SceneObject& object, Vec3 size) { AddSolidBox(object, kUp * (size.y / 2), size).SetTrigger(true); }

void AddPortal(SceneObject& object, PropMesh& mesh, std::string_view text, Color color, float width, float height) {
    SceneObject& pillars = object.AddChild("Pillars");
    for (float side : {-1.f, 1.f}) {
        // Half a collider outside the opening, so the clear way is exactly `width`.
        const Vec3 foot(side * (width / 2 + 0.4f), 0, 0);
        mesh.Painted(Palette::white).BevelledBox(foot + kUp * (height / 2), {0.6f, height, 0.6f}, 0.08f);
        mesh.Painted(color).BevelledBox(foot + kUp * 0.5f, {0.8f, 1, 0.8f}, 0.08f);
        mesh.Glowing(color.Scaled(1.4f)).Box(foot + kUp * (height / 2 + 0.5f), {0.14f, height - 1.6f, 0.64f});
        AddSolidBox(pillars, foot + kUp * (height / 2), {0.8f, height, 0.8f});
    }
    mesh.Sign(text, kUp * (height + 0.65f), {width + 2, 1.3f, 0.9f}, color);
}
